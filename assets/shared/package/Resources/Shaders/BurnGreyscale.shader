// For BurnGreyscaleController. From 0 to 1, _Greyscale drains an image of colour, and _Burn sinks it into deep blue.
@name BurnGreyscale
@blend alpha
@depth test
@cull none
@float _Burn 0
@float _Greyscale 0

vec4 shade() {
    vec4 color = mainTexture(vUv) * vColor;
    vec3 drained = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), _Greyscale);
    return vec4(drained * mix(vec3(1.0), vec3(0.3, 0.45, 0.6), _Burn), color.a);
}
