// One pass of a `BlurRenderer`: the mean of four diagonal neighbours.
@name Blur
@depth off
@texture _BlurSource
@vector _BlurParams 0 0 0 0  // x, y, -x, -y

vec4 shade() {
    return 0.25 * (texture(_BlurSource, vUv + _BlurParams.xy) + texture(_BlurSource, vUv + _BlurParams.zy) +
                   texture(_BlurSource, vUv + _BlurParams.xw) + texture(_BlurSource, vUv + _BlurParams.zw));
}
