// The interface. Variant 1 has a picture.
VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uToClip;

void main() {
    vUv = aUv;
    vColor = vec4(aColor.rgb, 1.0) * saturate(aColor.a);
    gl_Position = uToClip * vec4(aPosition, 1.0);
}

#else

uniform sampler2D uPicture;
out vec4 oColor;

void main() {
    oColor = vColor;
#if VARIANT == 1
    oColor *= texture(uPicture, vUv);
#endif
}

#endif
