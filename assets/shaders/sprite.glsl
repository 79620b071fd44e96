// Particles, trails and halos. The variant is a ParticleLook.
VARYING vec2 vCorner;
VARYING vec4 vColor;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;

void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
}

#else

out vec4 oColor;

void main() {
    float inside = saturate(1.0 - dot(vCorner, vCorner));
#if VARIANT == 0  // soft
    oColor = vColor * (inside * inside * (0.35 + 0.65 * inside));
#elif VARIANT == 1  // puff
    float light = 0.86 + 0.2 * vCorner.y + 0.08 * inside;
    oColor = vec4(vColor.rgb * light, vColor.a) * smoothstep(0.0, 0.45, inside);
#elif VARIANT == 2  // spark
    oColor = vColor * saturate(inside * 1.6);
#elif VARIANT == 3  // chip: an uneven four-sided shard with one facet in the shade
    float outline = max(abs(vCorner.x + 0.35 * vCorner.y), abs(vCorner.y - 0.2 * vCorner.x) + 0.25 * vCorner.x);
    oColor = vec4(vColor.rgb * (vCorner.x > vCorner.y ? 0.78 : 1.0), vColor.a) * step(outline, 0.7);
#else  // ring
    oColor = vColor * (saturate(inside * 14.0) * (1.0 - smoothstep(0.06, 0.45, inside)));
#endif
}

#endif
