// SPDX-FileCopyrightText: 2026 Orbelo developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A frameless window that minimises itself once it is on the screen, as
// Orbelo's minimise coin has Qt do (ShowWindow with SW_MINIMIZE), and says on
// standard output what Windows then tells it: "minimised", and "restored"
// once the desktop has shown it again; then it stays, until it is ended.
// Whether the Windows under test does tell a program so is then known
// without the program under test.

#include <windows.h>

#include <cstdio>

namespace {

bool minimised = false;

void say(const char *what)
{
    std::puts(what);
    std::fflush(stdout);
}

LRESULT CALLBACK handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC context = BeginPaint(window, &paint);
        FillRect(context, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        EndPaint(window, &paint);
        // Minimised from the message loop, as a click would, not mid-paint.
        if (!minimised)
            PostMessageW(window, WM_APP, 0, 0);
        return 0;
    }
    case WM_APP:
        if (!minimised)
            ShowWindow(window, SW_MINIMIZE);
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED && !minimised) {
            minimised = true;
            say("minimised");
        } else if (wParam == SIZE_RESTORED && minimised) {
            say("restored");
        }
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int main()
{
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = handle;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"minimise-probe";
    if (!RegisterClassW(&windowClass))
        return 1;
    // The styles Qt gives a frameless top-level window.
    HWND window = CreateWindowExW(0, L"minimise-probe", L"minimise-probe",
                                  WS_POPUP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 100, 100, 300, 200,
                                  nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
