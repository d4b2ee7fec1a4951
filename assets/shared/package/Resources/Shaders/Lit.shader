// Solid things: the key light, sky and ground, lamps, a highlight, a rim of light and self-illumination.
@name Lit
@color _Color 1 1 1 1
@color _EmissionColor 0 0 0 1
@color _RimColor 0.35 0.7 1 0.35  // its alpha is its strength
@float _Gloss 0.6                 // from dull to polished
@float _Metal 0                   // tints the reflections, and darkens the rest
@color _FogColor 0 0 0 1
@float _FogDensity 0              // at 1 / density metres, half is fog
@switch _FogDensity

vec4 shade() {
    vec4 base = mainTexture(vUv) * vColor * _Color;
    vec3 normal = normalize(vNormal);
    vec3 toEye = uEye - vWorld;
    float distanceSquared = dot(toEye, toEye);
    toEye *= inversesqrt(distanceSquared);
    float facing = dot(normal, toEye);
    float grazing = 1.0 - clamp(facing, 0.0, 1.0);

    // The key wraps a little round the form, which stands in for bounced light.
    float lit = clamp(dot(normal, uToKey) * 0.85 + 0.15, 0.0, 1.0);
    vec3 diffuse = mix(uGround, uSky, normal.y * 0.5 + 0.5) + uKey * lit * 0.8 + lampLight(normal);
    vec3 color = base.rgb * diffuse * (1.0 - 0.55 * _Metal);

#if UV1_Y_ON
    // A rational curve in place of a power, and a horizon in place of a reflection map.
    float gloss = _Gloss * vUv1.y;
    vec3 mirrored = 2.0 * facing * normal - toEye;
    float spot = 1.0 / (1.0 + (1.0 - dot(mirrored, uToKey)) * (3.0 + 60.0 * gloss * gloss));
    vec3 surroundings = mix(uGround, uSky * 1.6, smoothstep(-0.15, 0.25, mirrored.y));
    vec3 shine = uKey * spot * spot * lit + surroundings * (0.08 + 0.3 * grazing * grazing + 0.9 * _Metal);
    color += shine * gloss * mix(vec3(1.0), base.rgb, _Metal);
    color += _RimColor.rgb * (_RimColor.a * grazing * grazing * grazing * vUv1.y);
#endif

    // Reflected light is eased off short of white, which leaves a camera's glow to what shines by itself.
    float peak = max(color.r, max(color.g, color.b));
    color *= 1.08 * inversesqrt(1.0 + peak * peak);
#if UV1_X_ON
    float headroom = 1.0 / max(max(base.r, base.g), max(base.b, 0.01));
    vec3 own = base.rgb * clamp(vUv1.x, 1.0, max(headroom, 1.0)) + max(vUv1.x - 1.0, 0.0) * 0.2;
    color = mix(color, own, min(vUv1.x, 1.0));
#endif
    color += _EmissionColor.rgb * _EmissionColor.a;
#if _FogDensity_ON
    color = mix(_FogColor.rgb, color, 1.0 / (1.0 + distanceSquared * _FogDensity * _FogDensity));
#endif
    return vec4(color, 1.0);
}
