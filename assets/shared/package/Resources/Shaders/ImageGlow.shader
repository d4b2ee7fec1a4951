// A sprite that gives off light of its own. A glow handler drives both colours.
@name ImageGlow
@blend alpha
@depth test
@cull none
@color _Color 1 1 1 1
@color _EmissionColor 0 0 0 1

vec4 shade() {
    vec4 sprite = mainTexture(vUv) * vColor;
    return sprite * premultiplied(_Color) + vec4(premultiplied(_EmissionColor).rgb * sprite.a, 0.0);
}
