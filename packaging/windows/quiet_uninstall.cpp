// The quiet uninstall that the list of installed programs names: runs the uninstaller
// silently and returns only once it has finished, with its status, so that a script may
// install again at once. An uninstaller started in its folder cannot remove its own file,
// which it keeps open, nor this one while it runs: this program runs a copy of the
// uninstaller from the temporary folder, and deletes it once it has ended. Then, the
// uninstall done, it moves itself out of the folder, into the temporary folder, for Windows
// to delete at the next restart, and removes the folders the uninstaller could not while
// this program was in them.
#include <windows.h>

#include <string>

namespace {

std::wstring modulePath() {
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
    path.resize(length);
    return path;
}

std::wstring tempFolder() {
    std::wstring path(MAX_PATH + 1, L'\0');
    path.resize(GetTempPathW(DWORD(path.size()), path.data()));
    return path;
}

}  // namespace

int main() {
    const std::wstring self = modulePath();
    const std::wstring folder = self.substr(0, self.find_last_of(L'\\'));
    const std::wstring temp = tempFolder();
    const std::wstring id = std::to_wstring(GetCurrentProcessId());
    if (self.empty() || temp.empty()) return 1;

    const std::wstring copy = temp + L"~bu" + id + L".exe";
    if (!CopyFileW((folder + L"\\Uninstall.exe").c_str(), copy.c_str(), FALSE)) return 1;
    // The uninstaller's own way of being told its folder when it runs from elsewhere, last
    // on the line and unquoted.
    std::wstring line = L"\"" + copy + L"\" /S _?=" + folder;
    STARTUPINFOW start{};
    start.cb = sizeof start;
    PROCESS_INFORMATION process{};
    DWORD status = 1;
    if (CreateProcessW(copy.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &start, &process)) {
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    DeleteFileW(copy.c_str());
    // Refused (Brelin is open) or cancelled, the installation stays as it was, this
    // program with it.
    if (status != 0) return int(status);

    const std::wstring moved = temp + L"~bq" + id + L".exe";
    if (MoveFileExW(self.c_str(), moved.c_str(), MOVEFILE_REPLACE_EXISTING))
        MoveFileExW(moved.c_str(), nullptr, MOVEFILE_DELAY_UNTIL_REBOOT);
    RemoveDirectoryW(folder.c_str());
    // The user's programs folder, as the uninstaller does, if installing made it and nothing
    // else is in it.
    std::wstring local(32768, L'\0');
    local.resize(GetEnvironmentVariableW(L"LOCALAPPDATA", local.data(), DWORD(local.size())));
    const std::wstring parent = folder.substr(0, folder.find_last_of(L'\\'));
    if (!local.empty() && CompareStringOrdinal(parent.c_str(), -1, (local + L"\\Programs").c_str(),
                                               -1, TRUE) == CSTR_EQUAL)
        RemoveDirectoryW(parent.c_str());
    return 0;
}
