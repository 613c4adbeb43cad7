/*
 * Holds the shader text that ShaderSet compiles into programs. The vertex stages pass on the
 * texture coordinate, and the masked one adds v_clipPos, with which the clipped fragment stages
 * sample the mask in s_texture1. The in and out names must match between paired stages.
 */
#include "tarvik/qt3d/shader_sources.h"

namespace Pelora::Tarvik::Framework::Qt3D::ShaderSources {

// The text begins with a line break, which GLSL allows before the version directive.
const char* const defaultVertex = R"(
#version 150 core

in vec3 a_position;
in vec2 a_texCoord;

uniform mat4 mvp;

out vec2 v_texCoord;


void main()
{
    gl_Position =  mvp*vec4(a_position, 1.0);
    v_texCoord=a_texCoord;
}
)";

// A texel (1, 0.5, 0, 0.5) with a white, opaque base colour leaves as (0.5, 0.25, 0, 0.5).
const char* const defaultFragment = R"(
#version 150 core

in vec2 v_texCoord;

uniform sampler2D s_texture0;
uniform vec4 u_baseColor;

out vec4 fragColor;


void main()
{
    vec4 color = texture(s_texture0 , v_texCoord) * u_baseColor;
     fragColor = vec4(color.rgb * color.a,  color.a);
}
)";

// Without u_baseColor, a drawable's opacity cannot weaken the mask it makes.
const char* const maskFragment = R"(
#version 150 core

in vec2 v_texCoord;

uniform sampler2D s_texture0;

out vec4 fragColor;


void main()
{
    vec4 color = texture(s_texture0 , v_texCoord) ;
     fragColor = vec4(color.rgb * color.a,  color.a);
}
)";

// Maps clip space -1..1 to texture space 0..1: -1 gives 0, 0 gives 0.5 and 1 gives 1. There is no
// division by w, so the mapping relies on a projection that keeps w at 1.
const char* const maskedVertex = R"(
#version 150 core

in vec3 a_position;
in vec2 a_texCoord;

uniform mat4 mvp;

out vec2 v_texCoord;
out vec2 v_clipPos;

void main()
{
    gl_Position =  mvp*vec4(a_position, 1.0);
    v_texCoord=a_texCoord;
//    v_clipPos=a_position.xy;

    vec4 tmp=mvp*vec4(a_position, 1.0);
    v_clipPos=vec2((tmp.x+1)*0.5,(tmp.y+1)*0.5);
}
)";

const char* const maskedFragment = R"(
#version 150 core

in vec2 v_texCoord;
in vec2 v_clipPos;

uniform sampler2D s_texture0;
uniform sampler2D s_texture1;
uniform vec4 u_baseColor;

out vec4 fragColor;


void main()
{
    vec4 mask=texture(s_texture1,v_clipPos);
    vec4 color = texture(s_texture0 , v_texCoord) * u_baseColor;
     fragColor = vec4(color.rgb * color.a*mask.a,  color.a*mask.a);
}
)";

// A mask alpha of 0.25 keeps 0.75 of the drawable, and an empty mask keeps all of it.
const char* const invertedMaskedFragment = R"(
#version 150 core

in vec2 v_texCoord;
in vec2 v_clipPos;

uniform sampler2D s_texture0;
uniform sampler2D s_texture1;
uniform vec4 u_baseColor;

out vec4 fragColor;


void main()
{
    vec4 mask=texture(s_texture1,v_clipPos);
    vec4 color = texture(s_texture0 , v_texCoord) * u_baseColor;
     fragColor = vec4(color.rgb * color.a*(1-mask.a),  color.a*(1.0-mask.a));
}
)";

} // namespace Pelora::Tarvik::Framework::Qt3D::ShaderSources
