/*
 * Writes, removes and looks up the registry entries that lead from a class identifier to its
 * library file. The lookup takes two steps: the identifier's key gives the class id, whose key
 * gives the file name. All three operations build their keys with the same helpers, so a change to
 * one helper affects entries already stored.
 */
#include "platform/component/registration.h"

#include "platform/system/registry.h"

namespace component {

namespace {

// The marker library's class becomes "KRELVIN.Gildern".
std::string identifierOf(const TypeLibrary& types) {
    return std::string{types.name}.append(".").append(types.className);
}

std::string identifierKey(const std::string& identifier) {
    return "HKEY_CLASSES_ROOT\\" + identifier;
}

std::string classKey(Guid classId) {
    return std::string{"HKEY_CLASSES_ROOT\\CLSID\\"}.append(classId.text);
}

std::string typeLibraryKey(Guid libraryId) {
    return std::string{"HKEY_CLASSES_ROOT\\TypeLib\\"}.append(libraryId.text);
}

}  // namespace

Result registerClass(const TypeLibrary& types, const sys::Path& library) {
    sys::Registry registry{library.parent_path()};
    registry.setText(identifierKey(identifierOf(types)), "CLSID", std::string{types.classId.text});
    registry.setText(classKey(types.classId), "ProgID", identifierOf(types));
    // findClass joins this bare name to the program folder, so the library has to lie directly in
    // it.
    registry.setText(classKey(types.classId), "InprocServer", library.filename());
    registry.setText(classKey(types.classId), "TypeLib", std::string{types.id.text});
    registry.setText(typeLibraryKey(types.id), "Name", std::string{types.name});
    registry.setText(typeLibraryKey(types.id), "File", library.filename());
    return registry.store() ? Result::Ok : Result::Failed;
}

Result unregisterClass(const TypeLibrary& types, const sys::Path& library) {
    sys::Registry registry{library.parent_path()};
    // The keys are computed anew from the description, so removal needs the same names and ids as
    // the registration.
    registry.removeKey(identifierKey(identifierOf(types)));
    registry.removeKey(classKey(types.classId));
    registry.removeKey(typeLibraryKey(types.id));
    return registry.store() ? Result::Ok : Result::Failed;
}

std::optional<RegisteredClass> findClass(const sys::Path& programFolder, const std::string& identifier) {
    const sys::Registry registry{programFolder};
    const auto classId = registry.text(identifierKey(identifier), "CLSID");
    if (!classId) return std::nullopt;
    const auto library = registry.text(classKey({*classId}), "InprocServer");
    if (!library) return std::nullopt;
    // The result owns the id's characters. A Guid made from it is only a view and must not outlive
    // it.
    return RegisteredClass{*classId, programFolder / *library};
}

}  // namespace component
