// Loads our libraries by their DOS names: NAME.DLL is lib/korva/libname.so, and is found nowhere else.
#pragma once

#include <QString>

#include <memory>

namespace korva {

class Module {
public:
    enum class Error { None = 0, FileNotFound = 2, InvalidFile = 11 };

    Module() = default;
    // The name may have any case; a directory and the extension are ignored.
    explicit Module(const QString& name);

    static bool Exists(const QString& name);

    explicit operator bool() const { return handle_ != nullptr; }
    Error LoadError() const { return error_; }

    // Sets `entry` to the export of that name, as given or else in upper case; null and false without one.
    template <typename Function>
    bool Bind(Function*& entry, const char* name) const
    {
        entry = reinterpret_cast<Function*>(Find(name));
        return entry != nullptr;
    }

private:
    struct Release {
        void operator()(void* handle) const;
    };

    void* Find(const char* name) const;

    std::unique_ptr<void, Release> handle_;
    Error error_ = Error::None;
};

} // namespace korva
