#pragma once
#include "script/LuaStack.h"
#include "script/ScriptException.h"

#include <memory>
#include <string>

// A reference to one script value, kept in the script registry for as long as any copy of
// the reference lives. An empty reference (no registry entry) reads as nil. References must
// not outlive their script state.
class LuaRef {
public:
    // Empty: nil, no state.
    LuaRef() = default;
    // nil on the given state.
    explicit LuaRef(lua_State* L) : m_pState(L) {}
    // The value at a stack index (the stack is unchanged).
    static LuaRef fromStack(lua_State* L, int index);
    // The value on top of the stack, popped.
    static LuaRef pop(lua_State* L);
    static LuaRef global(lua_State* L, const char* name);
    static LuaRef newTable(lua_State* L);
    template <class T>
    static LuaRef fromValue(lua_State* L, const T& value) {
        pushLuaValue(L, value);
        return pop(L);
    }

    lua_State* state() const { return m_pState; }
    // Pushes the value (nil when empty) on the state's stack.
    void push() const;
    void push(lua_State* L) const;

    int type() const;
    std::string typeName() const;
    bool isNil() const { return type() == LUA_TNIL; }
    bool isTable() const { return type() == LUA_TTABLE; }
    bool isString() const { return type() == LUA_TSTRING; }
    bool isNumber() const { return type() == LUA_TNUMBER; }
    bool isBool() const { return type() == LUA_TBOOLEAN; }
    bool isFunction() const { return type() == LUA_TFUNCTION; }
    bool isUserdata() const { return type() == LUA_TUSERDATA; }
    // Whether the value converts to T without error.
    template <class T>
    bool is() const {
        if (!m_pState) return false;
        push();
        const bool ok = LuaStackOf<T>::is(m_pState, -1);
        lua_pop(m_pState, 1);
        return ok;
    }

    // The length operator of the script (the end of the 1-based sequence); 0 for non-tables.
    int length() const;
    // Element of a table (nil for non-tables).
    LuaRef operator[](int key) const;
    LuaRef operator[](const std::string& key) const;
    LuaRef operator[](const char* key) const { return (*this)[std::string(key)]; }

    template <class K, class V>
    void set(const K& key, const V& value) {
        if (!isTable()) ScriptException::raise("table", "cannot set a field of a " + typeName());
        push();
        pushLuaValue(m_pState, key);
        pushLuaValue(m_pState, value);
        lua_settable(m_pState, -3);
        lua_pop(m_pState, 1);
    }
    // Appends at length + 1.
    template <class V>
    void append(const V& value) {
        set(length() + 1, value);
    }

    // Checked conversions: a value of the wrong type raises a ScriptException naming `context`.
    int toInt(const char* context = "script value") const { return as<int>(context); }
    float toFloat(const char* context = "script value") const { return as<float>(context); }
    double toDouble(const char* context = "script value") const { return as<double>(context); }
    // A string, or a number in the script's text form.
    std::string toString(const char* context = "script value") const { return as<std::string>(context); }
    bool toBool() const { return as<bool>("script value"); }
    template <class T>
    T as(const char* context = "script value") const {
        if (!is<T>()) ScriptException::raise(context, std::string(expectedName<T>()) + " expected, got " + typeName());
        push();
        T value = LuaStackOf<T>::get(m_pState, -1);
        lua_pop(m_pState, 1);
        return value;
    }

    // Calls the value in protected mode with one result. A failure (a script error, or a
    // value that is not a function) raises a ScriptException naming `functionName`.
    template <class... Args>
    LuaRef call(const std::string& functionName, const Args&... args) const {
        if (!m_pState) ScriptException::raise(functionName, "no script state");
        if (!isFunction()) ScriptException::raise(functionName, "the script defines no function " + functionName);
        push();
        (pushLuaValue(m_pState, args), ...);
        return finishCall(functionName, int(sizeof...(Args)));
    }
    template <class... Args>
    LuaRef operator()(const Args&... args) const {
        return call("script function", args...);
    }

private:
    LuaRef(lua_State* L, std::shared_ptr<int> ref) : m_pState(L), m_pRef(std::move(ref)) {}
    LuaRef finishCall(const std::string& functionName, int argumentCount) const;

    template <class T>
    static const char* expectedName() {
        using D = std::remove_cv_t<std::remove_reference_t<T>>;
        if constexpr (std::is_same_v<D, bool>) return "boolean";
        else if constexpr (std::is_arithmetic_v<D>) return "number";
        else if constexpr (std::is_same_v<D, std::string>) return "string";
        else if constexpr (isLuaClass<D>) return LuaClassTraits<D>::name;
        else return "value";
    }

    lua_State* m_pState = nullptr;
    // Registry slot; released when the last copy goes.
    std::shared_ptr<int> m_pRef;
};
