// Draws a sprite in a theme's colours: its white in the primary one, and its red in the secondary.
@name Sprites/ColorReplacement
@blend alpha
@depth test
@cull none
@color _Color 1 1 1 1
@color _PrimaryColor 1 1 1 1
@color _SecondaryColor 1 1 1 1

vec4 shade() {
    vec4 key = mainTexture(vUv);
    vec3 color = _PrimaryColor.rgb * key.b + _SecondaryColor.rgb * max(key.r - key.b, 0.0);
    return vec4(color, key.a) * vColor * premultiplied(_Color);
}
