// A sprite as a weak signal: in one colour, the graphic's, and in lines that drift upwards.
@name Signal
@blend alpha
@depth test
@cull none

vec4 shade() {
    vec4 picture = mainTexture(vUv);
    float light = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
    float lines = 0.78 + 0.22 * sin(vUv.y * 260.0 - uTime * 5.0);
    return vec4(vColor.rgb * (0.25 * picture.a + 0.85 * light) * lines, vColor.a * picture.a * lines);
}
