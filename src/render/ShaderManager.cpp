/*
 * Reads an XML list of programs and, for each entry, compiles a vertex and a fragment shader,
 * links them and stores the result under its name. The constructor subscribes to the scene loading
 * event and mounts the archive, so list and sources can be found once the event arrives. Compiler
 * and linker messages go to the log file. The first entry that fails to build ends the loading,
 * and getProgram then returns null for it and for those after it unless an earlier list built
 * them.
 */
#include "render/ShaderManager.h"

#include "events/EventBus.h"
#include "events/Event_SceneLoading.h"
#include "render/GLError.h"
#include "util/Checks.h"
#include "util/FileHelpers.h"
#include "util/Paths.h"

#include <GL/glew.h>
#include <physfs.h>
#include <tinyxml2.h>

#include <iostream>

using namespace tinyxml2;

namespace {
void appendToLog(const char* text) {
    appendToPlayerFile(Paths::resolve("log.txt"), std::string("--------SHADER COMPILATION--------") + text +
                                                      "--------END SHADER COMPILATION--------");
}
} // namespace

ShaderManager::ShaderManager() {
    m_subscriptions.add(g_eventBus.subscribe<Event_SceneLoading>(this, &ShaderManager::loadShaders));
    // Mounting an archive that is already in the search path keeps a single entry.
    mountShippedArchive("Resources/Visual.a");
}

ShaderManager::~ShaderManager() {
    // Deleting programs needs the GL context, so the manager must be destroyed before the context
    // is.
    for (auto& entry : m_mPrograms) release(entry.second);
    m_mPrograms.clear();
}

// Takes half-built programs too: shaders that are not attached yet are deleted at once.
void ShaderManager::release(const ShaderProgram& program) {
    // Programs die with their scene; the shaders are flagged and go with them.
    glDeleteShader(program.m_iVertexShader);
    glDeleteShader(program.m_iFragmentShader);
    glDeleteProgram(program.m_iProgram);
}

void ShaderManager::loadShaders(const Event_SceneLoading& event) { loadShaders(event.m_sShaderFile); }

void ShaderManager::loadShaders(const std::string& listFile) {
    const DataFileScope dataFileScope0(listFile);
    char* myBuf = readPhysfsFile(listFile);
    XMLDocument file;
    // Parse gets no length, so the text must end in a zero byte. The document keeps its own copy,
    // which is why the buffer can be freed before the elements are read.
    const bool parsed = file.Parse(myBuf) == XML_SUCCESS;
    delete[] myBuf;
    FATAL_CHECK(parsed, "file.Parse(myBuf)== XML_SUCCESS");
    XMLElement* xShaderManagerElement = file.FirstChildElement("shadermanager");
    FATAL_CHECK(xShaderManagerElement != nullptr, "xShaderManagerElement != nullptr");
    XMLElement* xProgramElement = xShaderManagerElement->FirstChildElement("program");
    // A list without a single program is treated as broken data, not as an empty list.
    FATAL_CHECK(xProgramElement != nullptr, "xProgramElement != nullptr");

    // Siblings are taken whatever their tag, so every element after the first program needs the
    // same three attributes.
    for (; xProgramElement; xProgramElement = xProgramElement->NextSiblingElement()) {
        const char* name = xProgramElement->Attribute("name");
        const char* vertexFile = xProgramElement->Attribute("vertexshader");
        const char* fragmentFile = xProgramElement->Attribute("fragmentshader");
        FATAL_CHECK(name != nullptr, "xProgramElement->Attribute(\"name\") != nullptr");
        FATAL_CHECK(vertexFile != nullptr, "xProgramElement->Attribute(\"vertexshader\") != nullptr");
        FATAL_CHECK(fragmentFile != nullptr, "xProgramElement->Attribute(\"fragmentshader\") != nullptr");

        ShaderProgram program;
        program.m_sVertexFile = vertexFile;
        program.m_sFragmentFile = fragmentFile;
        program.m_iProgram = glCreateProgram();
        program.m_iVertexShader = glCreateShader(GL_VERTEX_SHADER);
        program.m_iFragmentShader = glCreateShader(GL_FRAGMENT_SHADER);
        // Both shaders are compiled before either status is checked, so the log holds the messages
        // of both even when the first one fails.
        writeCompileLog(program.m_iVertexShader, program.m_sVertexFile);
        writeCompileLog(program.m_iFragmentShader, program.m_sFragmentFile);

        GLint status = GL_FALSE;
        glGetShaderiv(program.m_iVertexShader, GL_COMPILE_STATUS, &status);
        if (status != GL_TRUE) {
            std::cerr << "Error from vertex shader compiling";
            release(program);
            // Leaves the loop, not just this entry: programs stored earlier stay usable, later
            // ones are not built.
            break;
        }
        glGetShaderiv(program.m_iFragmentShader, GL_COMPILE_STATUS, &status);
        if (status != GL_TRUE) {
            std::cerr << "Error from fragment shader compiling";
            release(program);
            break;
        }

        glAttachShader(program.m_iProgram, program.m_iVertexShader);
        glAttachShader(program.m_iProgram, program.m_iFragmentShader);
        // Has to come before linking, because the output's binding only takes effect at the next
        // link.
        glBindFragDataLocation(program.m_iProgram, 0, "outColor");
        glLinkProgram(program.m_iProgram);
        // A program that does not link would draw nothing without a word: treat it as a
        // shader that does not compile.
        glGetProgramiv(program.m_iProgram, GL_LINK_STATUS, &status);
        if (status != GL_TRUE) {
            // Longer messages are cut to 511 characters and the closing zero.
            char infoLog[512] = {0};
            glGetProgramInfoLog(program.m_iProgram, sizeof infoLog, nullptr, infoLog);
            appendToLog(infoLog);
            std::cerr << "Error from shader program linking";
            release(program);
            break;
        }

        // emplace keeps the program already stored under a name, also one from an earlier list.
        // The new one is then released, as nothing else would hold its handles.
        if (!m_mPrograms.emplace(name, program).second) release(program);
    }
    checkGLError("Graphic/Shadermanager/Shadermanager", __LINE__);
}

void ShaderManager::writeCompileLog(unsigned shader, const std::string& sourceFile) {
    const DataFileScope dataFileScope1(sourceFile);
    char* source = readPhysfsFile(sourceFile);
    const char* text = source;
    // The null length means the source must end in a zero byte. GL copies the text, so the buffer
    // can be deleted at the end.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    // Zeroed so that an empty log is recognised by its first character.
    char infoLog[512] = {0};
    glGetShaderInfoLog(shader, sizeof infoLog, nullptr, infoLog);
    if (infoLog[0] != 0) appendToLog(infoLog);
    checkGLError("Graphic/Shadermanager/Shadermanager", __LINE__);
    delete[] source;
}

const ShaderProgram* ShaderManager::getProgram(const std::string& name) const {
    auto it = m_mPrograms.find(name);
    if (it == m_mPrograms.end()) {
        std::cerr << "Shader program \"" << name << "\" was not built" << std::endl;
        return nullptr;
    }
    // Map entries do not move when others are added, so the pointer holds until the manager is
    // destroyed.
    return &it->second;
}
