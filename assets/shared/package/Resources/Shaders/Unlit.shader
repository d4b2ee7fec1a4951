// A solid surface in its own colours, whatever the light: screens, backdrops, the camera image.
@name Unlit
@cull none
@color _Color 1 1 1 1

vec4 shade() { return vec4((mainTexture(vUv) * vColor * _Color).rgb, 1.0); }
