// Fills a rectangle of round corners with the middle of a 4:3 picture. The rectangle may be no wider than that.
@name Hub/Photo
@blend alpha
@depth test
@cull none
@vector _Size 1200 900 0 0
@float _Radius 40

vec4 shade() {
    vec2 fromMiddle = vUv - 0.5;
    vec2 corner = max(abs(fromMiddle * _Size.xy) - _Size.xy * 0.5 + _Radius, 0.0);
    float inside = 1.0 - smoothstep(_Radius - 2.0, _Radius, length(corner));
    return mainTexture(fromMiddle * vec2(0.75 * _Size.x / _Size.y, 1.0) + 0.5) * vColor * inside;
}
