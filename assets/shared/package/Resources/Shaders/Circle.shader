// Cuts an image to a disc or a ring, for UICircleModifier. Radii are shares of its size; a hardness of 1 is a sharp edge.
@name Circle
@blend alpha
@depth test
@cull none
@float _OuterRadius 0.5
@float _InnerRadius -0.7072
@float _Hardness 0.97

vec4 shade() {
    float radius = length(vUv - 0.5);
    float edge = max((1.0 - _Hardness) * 0.5, fwidth(radius));
    float cover = smoothstep(0.0, edge, _OuterRadius - radius) * smoothstep(0.0, edge, radius - _InnerRadius);
    return mainTexture(vUv) * vColor * cover;
}
