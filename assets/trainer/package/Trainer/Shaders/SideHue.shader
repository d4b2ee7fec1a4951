// An image in the hue of a side: the tints green and red are seen as sea glass and orchid. White stays white.
@name Trainer/SideHue
@blend alpha
@depth test
@cull none

vec4 shade() {
    vec4 tint = mainTexture(vUv) * vColor;
    vec3 hue = max(tint.r * vec3(0.92, 0.36, 1.0), tint.g * vec3(0.2, 0.93, 0.84));
    return vec4(max(hue, tint.bbb), tint.a);
}
