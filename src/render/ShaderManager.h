#pragma once
#include "events/EventBus.h"

#include <map>
#include <memory>
#include <string>

class Event_SceneLoading;

// One program of the shader list.
struct ShaderProgram {
    unsigned m_iProgram = 0;
    unsigned m_iVertexShader = 0;
    std::string m_sVertexFile;
    unsigned m_iFragmentShader = 0;
    std::string m_sFragmentFile;
};

// Compiles and links the GLSL programs of a scene from the shader-list file and hands them to
// the renderers by name. The list and the sources lie in "Resources/Visual.a".
class ShaderManager {
public:
    ShaderManager();
    ~ShaderManager();

    // Handler of Event_SceneLoading: builds every program of the event's shader list.
    void loadShaders(const Event_SceneLoading& event);
    void loadShaders(const std::string& listFile);
    // Loads the source into the shader, compiles it and logs the compiler's messages.
    void writeCompileLog(unsigned shader, const std::string& sourceFile);

    // The program of that name, or null (with a message) when the list did not build it.
    const ShaderProgram* getProgram(const std::string& name) const;
    const std::map<std::string, ShaderProgram>& getPrograms() const { return m_mPrograms; }

private:
    void release(const ShaderProgram& program);

    std::map<std::string, ShaderProgram> m_mPrograms;
    EventSubscriptions m_subscriptions;
};
