// A ball of fire, whose curls slide over one another as their texture is moved.
@name Plasma
@texture _CurlTex

vec4 shade() {
    vec2 slide = _CurlTex_Tiling.zw;
    float curls = texture(_CurlTex, vLocal.xy + slide).r + texture(_CurlTex, vLocal.zy - slide).r;
    float facing = max(dot(normalize(vNormal), normalize(uEye - vWorld)), 0.0);
    float heat = smoothstep(0.7, 1.9, curls + 0.7 * facing);
    return vec4(mix(vec3(0.95, 0.32, 0.04), vec3(1.0, 0.8, 0.3), heat), 1.0);
}
