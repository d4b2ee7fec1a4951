// A camera's sky: a gradient, a glow at the horizon and round the key light, and stars. On a backdrop, which lies
// behind all else, it adds the mesh's colours as a haze.
@name Sky
@cull none
@color _Zenith 0.01 0.02 0.06 1
@color _Horizon 0.03 0.16 0.28 1
@color _Nadir 0.015 0.035 0.08 1
@color _Sun 0 0 0 0      // its alpha is not used
@float _Stars 0.7
@float _StarsFrom 0  // 0 is the horizon; -1 has them all round
@float _Haze 0
@switch _Sun
@switch _Stars
@switch _Haze

vec4 shade() {
    vec3 direction = normalize(vWorld - uEye);
    float haze = 1.0 / (1.0 + 5.0 * abs(direction.y));
    vec3 color = mix(direction.y > 0.0 ? _Zenith.rgb : _Nadir.rgb, _Horizon.rgb, haze * haze);
#if _Sun_ON
    color += _Sun.rgb / (1.0 + 90.0 * (1.0 - dot(direction, uToKey)));
#endif

#if _Stars_ON
    // Space is cut into cells, each with one star somewhere near its middle; few lie close enough to the sky to show.
    vec3 place = direction * 70.0;
    vec3 noise = fract(floor(place) * vec3(0.1031, 0.1030, 0.0973));
    noise += dot(noise, noise.yxz + 33.33);
    noise = fract((noise.xxy + noise.yxx) * noise.zyx);
    vec3 offset = fract(place) - 0.2 - 0.6 * noise;
    float star = max(1.0 - dot(offset, offset) * 45.0, 0.0) * fract(noise.x * 37.0);
    color += vec3(0.75, 0.87, 1.0) * star * star * _Stars * 1.5 * (1.0 - haze) * step(_StarsFrom, direction.y);
#endif

#if _Haze_ON
    color += vColor.rgb * _Haze;
#endif

    // Less than one level of grain hides the bands of so dark a gradient.
    return vec4(color + (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0, 1.0);
}
