// A luminous line with soft sides.
@name Line
@blend alpha
@depth test
@cull none
@color _TintColor 1 1 1 1
@float _Core 0.3

vec4 shade() {
    float across = vUv.y * 2.0 - 1.0;
    float body = max(1.0 - across * across, 0.0);
    vec4 light = mainTexture(vUv) * vColor * premultiplied(_TintColor) * body;
    return vec4(light.rgb + light.a * _Core * body * body * body, light.a);
}
