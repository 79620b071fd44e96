// Stands before every shader. VERTEX is defined in the vertex stage; VARYING is `out` there and `in` after it.
precision highp float;
precision highp int;

// Colours are sRGB. Light is linear: the square of the colour that it gives to white.
layout(std140) uniform Scene {
    mat4 uWorldToClip;
    mat4 uWorldToShadow;
    mat3 uClipToSight;
    vec4 uEye;    // w: seconds
    vec4 uToSun;  // w: metres across a texel of the shadow map
    vec4 uSunLight;
    vec4 uSkyFill;
    vec4 uGroundBounce;
    vec4 uZenith;
    vec4 uHorizon;
    vec4 uFogRamp;  // fog is x * depth + y
};

float saturate(float value) {
    return clamp(value, 0.0, 1.0);
}

// `rise` is the y of a unit direction.
vec3 SkyGradient(float rise) {
    float low = 1.0 - saturate(rise * 1.6);
    return mix(uZenith.rgb, uHorizon.rgb, low * low);
}

#ifdef VERTEX
// The corners of one triangle that covers the screen.
vec2 FullScreenCorner() {
    return vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
}
#endif
