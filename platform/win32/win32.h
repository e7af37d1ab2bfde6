#pragma once
// The Windows user-interface and kernel services the two programs are written
// against, in the shape of their Win32 calls. On Windows they are the system's
// own; elsewhere they are served by the stand-in in this folder: a console form
// for people, a scripted form for tests (see frontend.h).
//
// Code using them names constants and macros unqualified (MB_OK, LOWORD) under
// `using namespace platform::win32`, since on Windows those are macros, and
// declares dialog procedures with ZR_CALLBACK.

#include <cstdint>

#ifdef _WIN32

// clang-format off
#include <windows.h>
#include <commdlg.h>
#include <mmsystem.h>
// clang-format on

#define ZR_CALLBACK CALLBACK

namespace platform::win32 {
using ::BOOL;
using ::DLGPROC;
using ::DWORD;
using ::HINSTANCE;
using ::HWND;
using ::INT_PTR;
using ::LPARAM;
using ::LRESULT;
using ::OPENFILENAMEA;
using ::UINT;
using ::WPARAM;

using ::CommDlgExtendedError;
using ::CreateDirectoryA;
using ::DeleteFileA;
using ::DialogBoxParamA;
using ::EndDialog;
using ::GetDlgItemTextA;
using ::GetModuleFileNameA;
using ::GetOpenFileNameA;
using ::GetSaveFileNameA;
using ::MessageBoxA;
using ::SendDlgItemMessageA;
using ::SetDlgItemTextA;
using ::timeGetTime;
}  // namespace platform::win32

#else

#define ZR_CALLBACK

namespace platform::win32 {

struct Window;
using HWND = Window*;
using HINSTANCE = void*;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using BOOL = int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using INT_PTR = std::intptr_t;
using DLGPROC = INT_PTR (*)(HWND, UINT, WPARAM, LPARAM);

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

// Message box types and results.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_ICONERROR = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONINFORMATION = 0x0040;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Window messages a dialog procedure sees.
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;

// Notification codes (high word of a WM_COMMAND's wParam).
constexpr UINT BN_CLICKED = 0;
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT EN_CHANGE = 0x0300;

// List box messages and results.
constexpr UINT LB_ADDSTRING = 0x0180;
constexpr UINT LB_DELETESTRING = 0x0182;
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETCURSEL = 0x0186;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr LRESULT LB_ERR = -1;

// Edit box message.
constexpr UINT EM_LIMITTEXT = 0x00C5;

constexpr WPARAM MAKEWPARAM(UINT low, UINT high) {
  return (low & 0xFFFF) | ((high & 0xFFFF) << 16);
}
constexpr UINT LOWORD(WPARAM value) { return static_cast<UINT>(value & 0xFFFF); }
constexpr UINT HIWORD(WPARAM value) { return static_cast<UINT>((value >> 16) & 0xFFFF); }

// Message boxes: returns IDOK, IDYES or IDNO.
int MessageBoxA(HWND owner, const char* text, const char* caption, UINT type);

// Modal dialogs. The dialog's layout is the resource registered under the id
// that MAKEINTRESOURCEA wraps (dialog_resource.h).
inline const char* MAKEINTRESOURCEA(int id) {
  return reinterpret_cast<const char*>(static_cast<std::uintptr_t>(static_cast<std::uint16_t>(id)));
}
INT_PTR DialogBoxParamA(HINSTANCE instance, const char* templateName, HWND owner, DLGPROC procedure,
                        LPARAM parameter);
BOOL EndDialog(HWND dialog, INT_PTR result);
LRESULT SendDlgItemMessageA(HWND dialog, int controlId, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemTextA(HWND dialog, int controlId, const char* text);
// Copies at most size-1 characters and the terminator; returns the count copied.
UINT GetDlgItemTextA(HWND dialog, int controlId, char* buffer, int size);

// Common open and save dialogs.
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_EXPLORER = 0x00080000;
constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

struct OPENFILENAMEA {
  DWORD lStructSize = 0;
  HWND hwndOwner = nullptr;
  // Pairs of name and pattern, each ended by a terminator, the list by two.
  const char* lpstrFilter = nullptr;
  // In: the starting file name (may be empty). Out: the chosen path, or with
  // OFN_ALLOWMULTISELECT and several files the folder followed by each name,
  // each ended by a terminator and the last by two.
  char* lpstrFile = nullptr;
  DWORD nMaxFile = 0;
  char* lpstrFileTitle = nullptr;  // out: the chosen file's name; may be null
  DWORD nMaxFileTitle = 0;
  const char* lpstrInitialDir = nullptr;
  const char* lpstrTitle = nullptr;
  DWORD Flags = 0;
  const char* lpstrDefExt = nullptr;
};

BOOL GetOpenFileNameA(OPENFILENAMEA* request);
BOOL GetSaveFileNameA(OPENFILENAMEA* request);
// 0 after a cancel; FNERR_BUFFERTOOSMALL when the choice did not fit lpstrFile.
DWORD CommDlgExtendedError();

// Kernel services.
// The full path of the running program. Copies at most size-1 characters and a
// terminator; returns the path's length, or `size` when it did not fit (the
// buffer then holds a cut path that must not be used), or 0 on failure.
DWORD GetModuleFileNameA(void* module, char* buffer, DWORD size);
// Creates one folder; fails when it exists or its parent is missing.
BOOL CreateDirectoryA(const char* path, void* security);
BOOL DeleteFileA(const char* path);
// Milliseconds since the system started, wrapping at 2^32.
DWORD timeGetTime();

}  // namespace platform::win32

#endif  // _WIN32
