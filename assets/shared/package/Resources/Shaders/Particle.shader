// A soft dot of light with a hot middle. On a quad it is a flare.
@name Particle
@blend alpha
@depth test
@cull none
@color _TintColor 1 1 1 1
@float _Core 0.6
@float _Cover 0  // 0 only adds light; 1 hides what is behind, for smoke and for the shadow under a figure

vec4 shade() {
    vec2 offset = vUv * 2.0 - 1.0;
    float body = max(1.0 - dot(offset, offset), 0.0);
    body *= body;
    vec4 light = mainTexture(vUv) * vColor * premultiplied(_TintColor) * body;
    return vec4(light.rgb + light.a * _Core * body * body * body, light.a * _Cover);
}
