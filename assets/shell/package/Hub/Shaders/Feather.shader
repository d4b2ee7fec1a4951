// Fades a square picture out towards a circle, so that it lies in the backdrop without an edge.
@name Hub/Feather
@blend alpha
@depth test
@cull none

vec4 shade() { return mainTexture(vUv) * vColor * (1.0 - smoothstep(0.44, 0.5, distance(vUv, vec2(0.5)))); }
