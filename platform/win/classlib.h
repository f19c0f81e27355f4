// The class library: application, window and dialog objects over the
// Windows services, as programs written for it expect them. One source for
// both back ends; only winapi.h differs.
#pragma once

#include <functional>
#include <unordered_map>

#include "platform/win/winapi.h"

// Error codes the library reports for objects it could not make.
constexpr int EM_INVALIDMAINWINDOW = -3;
constexpr int EM_INVALIDWINDOW = -4;

// One message as the response functions see it; Result is the answer.
struct TMessage {
    HWND Receiver;
    UINT Message;
    WPARAM WParam;
    LPARAM LParam;
    LRESULT Result;
};
using RTMessage = TMessage&;

class TModule {
public:
    TModule(const char* name, HINSTANCE instance, LPSTR cmd_line);
    virtual ~TModule() = default;
    TModule(const TModule&) = delete;
    TModule& operator=(const TModule&) = delete;

    // Reports a failure in a message box; answering No ends the program.
    // Returns true when the user chose to go on.
    virtual bool Error(int error_code);

    const char* Name;
    HINSTANCE hInstance;
    LPSTR lpCmdLine;
    int Status = 0;
};

class TWindowsObject {
public:
    TWindowsObject(TWindowsObject* parent, TModule* module);
    virtual ~TWindowsObject();
    TWindowsObject(const TWindowsObject&) = delete;
    TWindowsObject& operator=(const TWindowsObject&) = delete;

    virtual BOOL Create() = 0;
    virtual void SetupWindow() {}
    // Processing for messages without a response function.
    virtual void DefWndProc(RTMessage msg) = 0;
    virtual BOOL CanClose() { return TRUE; }
    virtual void CloseWindow();
    virtual void Show(int show_command);
    virtual bool IsDialog() const { return false; }

    // Runs the response function of the message, or DefWndProc.
    LRESULT Dispatch(UINT message, WPARAM wparam, LPARAM lparam);

    HWND HWindow = nullptr;
    TWindowsObject* Parent;
    TModule* Module;
    int Status = 0;

protected:
    using TResponse = std::function<void(RTMessage)>;
    // Registers the response function for one message number.
    void SetResponse(UINT message, TResponse response);

    void WMClose(RTMessage msg);
    void WMDestroy(RTMessage msg);

    HINSTANCE Instance() const;
    // Binds the window handle to this object while the system creates it.
    void BeginCreate();
    void EndCreate(HWND hwnd);

private:
    std::unordered_map<UINT, TResponse> Responses;
    friend LRESULT CALLBACK classlib_window_proc(HWND, UINT, WPARAM, LPARAM);
    friend INT_PTR CALLBACK classlib_dialog_proc(HWND, UINT, WPARAM, LPARAM);

protected:
    bool DefaultUsed = false;  // a dialog left the message to the system
};

struct TWindowAttr {
    DWORD Style;
    DWORD ExStyle;
    int X, Y, W, H;
};

class TWindow : public TWindowsObject {
public:
    TWindow(TWindowsObject* parent, const char* title, TModule* module = nullptr);

    virtual const char* GetClassName() { return "ClassLibWindow"; }
    virtual void GetWindowClass(WNDCLASS& window_class);
    BOOL Create() override;
    void DefWndProc(RTMessage msg) override;

    const char* Title;
    TWindowAttr Attr;
};

class TDialog : public TWindowsObject {
public:
    TDialog(TWindowsObject* parent, const char* template_name, TModule* module = nullptr);

    // Makes the dialog modeless from its template; false when the template
    // cannot be found or the dialog not made.
    BOOL Create() override;
    void DefWndProc(RTMessage msg) override;
    bool IsDialog() const override { return true; }

    virtual void Ok(RTMessage msg);
    virtual void Cancel(RTMessage msg);

    const char* TemplateName;

private:
    void WMCommand(RTMessage msg);
    void WMInitDialog(RTMessage msg);
};

class TApplication : public TModule {
public:
    TApplication(const char* name, HINSTANCE instance, HINSTANCE prev_instance, LPSTR cmd_line,
                 int cmd_show);
    ~TApplication() override;

    virtual void Run();
    virtual void InitInstance();
    virtual void InitMainWindow() {}
    virtual void MessageLoop();
    virtual void IdleAction() {}
    virtual BOOL ProcessAppMsg(MSG& msg);

    HINSTANCE hPrevInstance;
    int nCmdShow;
    TWindowsObject* MainWindow = nullptr;
};

// The running application (the module of objects made without one).
TApplication* GetApplicationObject();
