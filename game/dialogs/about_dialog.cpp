/*
 * Runs the about box, whose buttons start the setup script or a system information tool. The
 * tool's path comes from two registry places, tried in turn through `GetKeyValue`, and one message
 * covers both a missing tool and a failed start.
 */
#include "game/dialogs/about_dialog.h"

#include "platform/system/programs.h"

namespace game {

using sys::Registry;

namespace {

constexpr ui::Design design{
    .caption = "О программе", .frame = ui::Frame::Dialog, .size = {4920, 2175}, .place = ui::Point{2340, 1935}};

/// The standard rights to read, with those to set a value and to create a key or a link.
constexpr std::uint32_t keyRights = 0x2003F;
constexpr std::uint32_t longestValue = 1024;

/// The bytes from the last to the first, each in hexadecimal without a leading zero.
std::string hexadecimal(const std::string& bytes) {
    // Prepending reverses the order, so a number stored with its lowest byte first reads normally:
    // the bytes 10 02 become "210".
    QString digits;
    for (const char byte : bytes) digits.prepend(QString::number(static_cast<unsigned char>(byte), 16));
    return digits.toUpper().toStdString();
}

}  // namespace

frmAbout::frmAbout(timers::Queue& queue, sys::Path programFolder)
    : Form{queue, design}, programFolder_{std::move(programFolder)} {
    Command1.setFocus();
}

void frmAbout::StartSysInfo() {
    const auto tool = findSysInfo();
    if (!tool || !sys::startProgram(*tool))
        boxes().tell({"System Information Is Unavailable At This Time", ""});
}

bool frmAbout::GetKeyValue(const Registry::Handle& KeyRoot, const std::string& KeyName,
                           const std::string& SubKeyRef, std::string& KeyVal) const {
    Registry registry{programFolder_};
    Registry::Handle key = Registry::noKey;
    Registry::Kind kind{};
    // Goes in as the room in the buffer; afterwards the buffer is cut to it.
    std::uint32_t size = longestValue;
    std::string buffer(size, '\0');
    // The value is queried only if the key was opened. `key` starts as `noKey`, so the close below
    // has a defined handle even when opening fails.
    const bool found = registry.RegOpenKeyExA(KeyRoot, KeyName, keyRights, key) &&
                       registry.RegQueryValueExA(key, SubKeyRef, kind, buffer.data(), size);
    registry.RegCloseKey(key);
    if (!found) {
        KeyVal.clear();
        return false;
    }

    buffer.resize(size);
    // Drops one closing zero byte, whatever the kind. The number bytes 10 02 00 00 thus lose their
    // last and, with `KeyVal` empty, give "&h0210".
    if (buffer.ends_with('\0')) buffer.pop_back();
    if (kind == Registry::Kind::Text) KeyVal = buffer;
    if (kind == Registry::Kind::Number) KeyVal = "&h" + KeyVal + hexadecimal(buffer);
    return true;
}

// Enter, Escape and the Setup button all end here. The outcome of the start is ignored.
void frmAbout::startSetup() const {
    sys::startProgram(programFolder_ / "setup.bat");
}

// A value from the first key is returned as it stands, without a look at the disk. The second
// names a folder, so the file name is added and the file must exist.
std::optional<sys::Path> frmAbout::findSysInfo() const {
    constexpr Registry::Handle root = Registry::HKEY_LOCAL_MACHINE;
    std::string value;
    if (GetKeyValue(root, R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)", "PATH", value)) return value;
    if (GetKeyValue(root, R"(SOFTWARE\Microsoft\Shared Tools Location)", "MSINFO", value)) {
        const sys::Path tool = value + sys::Path::preferred_separator + "MSINFO32.EXE";
        if (sys::isFile(tool)) return tool;
    }
    return std::nullopt;
}

}  // namespace game
