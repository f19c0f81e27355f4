// The class library's objects: window classes registered from the object,
// messages routed to response functions or DefWndProc, the application's
// start-up and its message loop with the idle hook.
#include "platform/win/classlib.h"

#include <cstdio>

namespace {

// Ties window handles to C++ objects through one table, so that the system's callbacks can find
// the object that answers a message. Create brackets the system call with BeginCreate and
// EndCreate; the first message in between binds the new handle, and WM_NCDESTROY or the object's
// destructor unbinds it. Both callbacks go through Dispatch, which picks a response function or
// the virtual DefWndProc. Run makes and shows the main window, then pumps messages until WM_QUIT,
// whose code ends up in Status.
TApplication* g_application = nullptr;
std::unordered_map<HWND, TWindowsObject*> g_objects;
TWindowsObject* g_creating = nullptr;  // the object whose window is being made

// Messages arrive before the creating call has returned a handle, so an unknown handle is taken to
// belong to the object in g_creating and is entered at once. Handlers that run during creation
// therefore already see their HWindow.
TWindowsObject* object_of(HWND hwnd)
{
    auto it = g_objects.find(hwnd);
    if (it != g_objects.end())
        return it->second;
    if (g_creating) {
        g_objects[hwnd] = g_creating;
        g_creating->HWindow = hwnd;
        return g_creating;
    }
    return nullptr;
}

// After the last message of a window the object no longer owns a handle.
void forget(HWND hwnd, TWindowsObject* object)
{
    g_objects.erase(hwnd);
    // HWindow is cleared only while it still names this window, so a different handle stored there
    // is left alone.
    if (object->HWindow == hwnd)
        object->HWindow = nullptr;
}

}  // namespace

LRESULT CALLBACK classlib_window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    TWindowsObject* object = object_of(hwnd);
    if (!object)
        return DefWindowProc(hwnd, message, wparam, lparam);
    const LRESULT result = object->Dispatch(message, wparam, lparam);
    // WM_NCDESTROY is the last message a window gets, so the binding is dropped after the
    // dispatch, when its handler has had the use of it.
    if (message == WM_NCDESTROY)
        forget(hwnd, object);
    return result;
}

INT_PTR CALLBACK classlib_dialog_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    TWindowsObject* object = object_of(hwnd);
    if (!object)
        return FALSE;
    // A dialog procedure answers whether it handled the message. DefWndProc raises this flag for a
    // message left alone, so FALSE goes back and the system carries on with it; the result
    // Dispatch returns is not passed on.
    object->DefaultUsed = false;
    object->Dispatch(message, wparam, lparam);
    if (message == WM_NCDESTROY)
        forget(hwnd, object);
    return object->DefaultUsed ? FALSE : TRUE;
}

TApplication* GetApplicationObject() { return g_application; }

// ---- TModule -------------------------------------------------------------

TModule::TModule(const char* name, HINSTANCE instance, LPSTR cmd_line)
    : Name(name), hInstance(instance), lpCmdLine(cmd_line)
{
}

bool TModule::Error(int error_code)
{
    char text[80];
    std::snprintf(text, sizeof text, "Error received: error code = %d\nOK to proceed ?",
                  error_code);
    if (MessageBox(nullptr, text, Name, MB_ICONEXCLAMATION | MB_YESNO) == IDYES)
        return true;
    // The error code travels as the WM_QUIT code. In the hosted build MessageBox answers IDNO by
    // itself when s.hosted is false, so this path also runs with nobody at the keyboard.
    PostQuitMessage(error_code);
    return false;
}

// ---- TWindowsObject ----------------------------------------------------

TWindowsObject::TWindowsObject(TWindowsObject* parent, TModule* module)
    : Parent(parent), Module(module)
{
    // The base constructor runs first, so a derived class that registers the same message in its
    // own constructor replaces these entries.
    SetResponse(WM_CLOSE, [this](RTMessage msg) { WMClose(msg); });
    SetResponse(WM_DESTROY, [this](RTMessage msg) { WMDestroy(msg); });
}

TWindowsObject::~TWindowsObject()
{
    if (HWindow) {
        HWND hwnd = HWindow;
        // Unbinding has to come before DestroyWindow, which sends more messages: the derived part
        // of the object is already gone, and Dispatch could reach the pure virtual DefWndProc. It
        // also keeps WMDestroy from running, so deleting the main window posts no quit message.
        forget(hwnd, this);
        DestroyWindow(hwnd);
    }
    if (g_application && g_application->MainWindow == this)
        g_application->MainWindow = nullptr;
}

HINSTANCE TWindowsObject::Instance() const
{
    if (Module)
        return Module->hInstance;
    return g_application ? g_application->hInstance : nullptr;
}

void TWindowsObject::SetResponse(UINT message, TResponse response)
{
    Responses[message] = std::move(response);
}

LRESULT TWindowsObject::Dispatch(UINT message, WPARAM wparam, LPARAM lparam)
{
    // Result starts at 0, so a response function that never sets it, such as WMClose, answers 0.
    TMessage msg{HWindow, message, wparam, lparam, 0};
    auto it = Responses.find(message);
    if (it != Responses.end())
        it->second(msg);
    else
        DefWndProc(msg);
    return msg.Result;
}

void TWindowsObject::CloseWindow()
{
    // CanClose may refuse and keep the window. Only the window is destroyed here; the object lives
    // on with HWindow cleared by WM_NCDESTROY.
    if (CanClose() && HWindow)
        DestroyWindow(HWindow);
}

void TWindowsObject::Show(int show_command)
{
    if (!HWindow)
        return;
    ShowWindow(HWindow, show_command);
    UpdateWindow(HWindow);
}

void TWindowsObject::WMClose(RTMessage) { CloseWindow(); }

// Closing the main window ends the message loop.
void TWindowsObject::WMDestroy(RTMessage msg)
{
    if (g_application && g_application->MainWindow == this)
        PostQuitMessage(0);
    DefWndProc(msg);
}

void TWindowsObject::BeginCreate() { g_creating = this; }

void TWindowsObject::EndCreate(HWND hwnd)
{
    g_creating = nullptr;
    // A handler may have destroyed the window while it was being made, and forget has then already
    // run; entering the handle again would leave a dead one in the table.
    if (hwnd && IsWindow(hwnd)) {
        g_objects[hwnd] = this;
        HWindow = hwnd;
    }
}

// ---- TWindow -------------------------------------------------------------

TWindow::TWindow(TWindowsObject* parent, const char* title, TModule* module)
    : TWindowsObject(parent, module),
      Title(title ? title : ""), Attr{WS_OVERLAPPEDWINDOW, 0,
                                      CW_USEDEFAULT,       CW_USEDEFAULT,
                                      CW_USEDEFAULT,       CW_USEDEFAULT}
{
}

void TWindow::GetWindowClass(WNDCLASS& wc)
{
    wc = WNDCLASS{};
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = classlib_window_proc;
    wc.hInstance = Instance();
    wc.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = GetClassName();
}

BOOL TWindow::Create()
{
    const char* class_name = GetClassName();
    WNDCLASS wc{};
    // Objects with the same class name share one registration, so GetWindowClass is asked only
    // when the class is not yet known.
    if (!GetClassInfo(Instance(), class_name, &wc)) {
        GetWindowClass(wc);
        // Set again so that an override of GetWindowClass cannot register a name other than the
        // one passed to CreateWindowEx below.
        wc.lpszClassName = class_name;
        if (!RegisterClass(&wc)) {
            Status = EM_INVALIDWINDOW;
            return FALSE;
        }
    }
    BeginCreate();
    HWND hwnd =
        CreateWindowEx(Attr.ExStyle, class_name, Title, Attr.Style, Attr.X, Attr.Y, Attr.W, Attr.H,
                       Parent ? Parent->HWindow : nullptr, nullptr, Instance(), nullptr);
    EndCreate(hwnd);
    if (!hwnd) {
        Status = EM_INVALIDWINDOW;
        return FALSE;
    }
    SetupWindow();
    return TRUE;
}

void TWindow::DefWndProc(RTMessage msg)
{
    msg.Result = DefWindowProc(msg.Receiver, msg.Message, msg.WParam, msg.LParam);
}

// ---- TDialog -------------------------------------------------------------

TDialog::TDialog(TWindowsObject* parent, const char* template_name, TModule* module)
    : TWindowsObject(parent, module), TemplateName(template_name)
{
    SetResponse(WM_INITDIALOG, [this](RTMessage msg) { WMInitDialog(msg); });
    SetResponse(WM_COMMAND, [this](RTMessage msg) { WMCommand(msg); });
}

BOOL TDialog::Create()
{
    BeginCreate();
    HWND hwnd = CreateDialogParam(Instance(), TemplateName, Parent ? Parent->HWindow : nullptr,
                                  classlib_dialog_proc, reinterpret_cast<LPARAM>(this));
    EndCreate(hwnd);
    if (!hwnd) {
        Status = EM_INVALIDWINDOW;
        return FALSE;
    }
    return TRUE;
}

void TDialog::DefWndProc(RTMessage msg)
{
    msg.Result = 0;
    DefaultUsed = true;
}

void TDialog::WMInitDialog(RTMessage msg)
{
    // This runs while CreateDialogParam is still at work, which is why TDialog::Create does not
    // call SetupWindow itself as TWindow::Create does.
    SetupWindow();
    msg.Result = TRUE;
}

void TDialog::WMCommand(RTMessage msg)
{
    switch (LOWORD(msg.WParam)) {
        case IDOK:
            Ok(msg);
            break;
        case IDCANCEL:
            Cancel(msg);
            break;
        default:
            DefWndProc(msg);
            break;
    }
}

void TDialog::Ok(RTMessage) { CloseWindow(); }
void TDialog::Cancel(RTMessage) { CloseWindow(); }

// ---- TApplication --------------------------------------------------------

TApplication::TApplication(const char* name, HINSTANCE instance, HINSTANCE prev_instance,
                           LPSTR cmd_line, int cmd_show)
    : TModule(name, instance, cmd_line), hPrevInstance(prev_instance), nCmdShow(cmd_show)
{
    g_application = this;
}

TApplication::~TApplication()
{
    // The application owns its main window, which must therefore come from new.
    delete MainWindow;
    MainWindow = nullptr;
    if (g_application == this)
        g_application = nullptr;
}

// With no main window there is nothing to run, so the program ends after
// the report whatever the answer.
void TApplication::Run()
{
    if (Status == 0)
        InitInstance();
    // InitInstance returns nothing and reports failure only through Status, hence the second test.
    if (Status == 0)
        MessageLoop();
}

void TApplication::InitInstance()
{
    InitMainWindow();
    if (!MainWindow) {
        Status = EM_INVALIDMAINWINDOW;
        Error(Status);
        return;
    }
    if (!MainWindow->Create()) {
        // A Create that fails without setting a code still needs a nonzero Status here, or Run
        // would enter the loop with no window.
        Status = MainWindow->Status ? MainWindow->Status : EM_INVALIDWINDOW;
        Error(Status);
        delete MainWindow;
        MainWindow = nullptr;
        return;
    }
    MainWindow->Show(nCmdShow);
}

BOOL TApplication::ProcessAppMsg(MSG& msg)
{
    // TRUE means the dialog has consumed the message, and MessageLoop must not dispatch it a
    // second time.
    if (MainWindow && MainWindow->HWindow && MainWindow->IsDialog())
        return IsDialogMessage(MainWindow->HWindow, &msg);
    return FALSE;
}

void TApplication::MessageLoop()
{
    MSG msg;
    for (;;) {
        if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                Status = static_cast<int>(msg.wParam);
                return;
            }
            if (!ProcessAppMsg(msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
        } else if (win_idle_wait()) {
            // Reached only with an empty queue and a true answer from win_idle_wait. No message is
            // read until IdleAction returns, so it should do its work in short pieces.
            IdleAction();
        }
    }
}
