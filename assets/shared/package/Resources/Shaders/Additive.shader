// Light laid over the scene: blades, bolts, beams and halos.
@name Additive
@blend add
@depth test
@cull none
@color _TintColor 1 1 1 1
@float _Softness 0  // fades a rounded shape towards its outline; 2 or 3 makes it a haze
@float _Core 0      // how much the middle burns white
@switch _Softness

vec4 shade() {
#if _Softness_ON
    float facing = abs(dot(normalize(vNormal), normalize(uEye - vWorld)));
    float body = pow(max(facing, 1e-4), _Softness);
#else
    float body = 1.0;
#endif
    vec4 light = mainTexture(vUv) * vColor * premultiplied(_TintColor);
    return (light + light.a * _Core * body * body * body) * body;
}
