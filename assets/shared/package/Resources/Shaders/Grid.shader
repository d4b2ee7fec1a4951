// Thin lines on a floor, one to each unit of the tiled texture coordinates, that fade with distance from its middle.
@name Grid
@blend alpha
@depth test
@cull none
@color _Color 0 0.64 0.88 0.6
@color _Fill 0 0 0 0
@float _Width 0.02  // of a cell
@float _Reach 1000  // in the mesh's own units

vec4 shade() {
    vec2 pixel = fwidth(vUv);
    vec2 width = max(vec2(_Width), pixel);
    vec2 cover = clamp((width * 0.5 - abs(fract(vUv + 0.5) - 0.5)) / pixel + 0.5, 0.0, 1.0) * _Width / width;
    float fade = max(1.0 - length(vLocal) / _Reach, 0.0);
    return mix(premultiplied(_Fill), premultiplied(_Color), max(cover.x, cover.y)) * vColor * fade * fade;
}
