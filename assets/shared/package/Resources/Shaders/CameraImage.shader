// The phone's camera image, behind what an AR camera draws. It can be drained of colour and tinted.
@name CameraImage
@depth test
@cull none
@color _Color 1 1 1 1
@float _Greyscale 0

vec4 shade() {
    vec3 light = mainTexture(vUv).rgb;
    return vec4(mix(light, vec3(dot(light, vec3(0.299, 0.587, 0.114))), _Greyscale) * _Color.rgb, 1.0);
}
