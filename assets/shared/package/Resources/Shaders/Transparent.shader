// An unlit surface that shows what lies behind it: decals, glass, visors.
@name Transparent
@blend alpha
@depth test
@cull none
@color _Color 1 1 1 1

vec4 shade() { return mainTexture(vUv) * vColor * premultiplied(_Color); }
