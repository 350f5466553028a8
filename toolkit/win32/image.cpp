#include "toolkit/controls/image.h"

#include "toolkit/system/program_identity.h"
#include "toolkit/win32/accessibility_fallback/client_object.h"
#include "toolkit/win32/native.h"
#include "toolkit/win32/window_class.h"

// The picture is a window of a class of the program's, which Windows brings
// nothing to but its painting: WM_PAINT, after the handler that drew has
// returned, copies the bitmap to the screen.

namespace {

// One bitmap pixel to each device pixel, straight from the bitmap's own
// pixels: they are laid out as a top-down 32-bit DIB.
void PaintBitmap(HDC device, TImage& image) {
    const TBitmap& bitmap = image.Bitmap();
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bitmap.Width();
    info.bmiHeader.biHeight = -bitmap.Height();
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const auto height = static_cast<UINT>(bitmap.Height());
    SetDIBitsToDevice(device, 0, 0, static_cast<DWORD>(bitmap.Width()), height, 0, 0, 0, height,
                      bitmap.ScanLine(0), &info, DIB_RGB_COLORS);
}

// Until its window is bound to the control, while it is being made, it paints as a plain window.
LRESULT CALLBACK ImageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const TControl::Native* native = ControlOf(window);
    auto* image = native ? static_cast<TImage*>(native->control) : nullptr;
    switch (message) {
    case WM_ERASEBKGND:
        if (image) return 1;
        break;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        const HDC device = BeginPaint(window, &paint);
        if (image) PaintBitmap(device, *image);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_GETOBJECT:
        if (image) return AnswerClientObject(window, wParam, lParam);
        break;
    default: break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// The program's class for its pictures, by its name.
std::wstring ImageClass() { return WindowClass(RegisteredProgramIdentity().ImageWindowClass, L"TImage", ImageProcedure); }

}  // namespace

// The system's object for a window of a class of ours is a plain client
// area, named by the window's text: the picture says it is a graphic, and
// what it shows. It has words once drawn on, its Describe being made only
// after this.
NativePtr<TControl::Native> TImage::CreateHandle(TForm& owner, TImage& image) {
    auto native = MakeNative<Native>(image, CreateControlWindow(owner, ImageClass().c_str(), 0));
    native->accessibleRole = ROLE_SYSTEM_GRAPHIC;
    ShowAccessibility(*native);
    native->AccessibleName = [&image] { return image.Describe ? image.Describe() : String(); };
    return native;
}

// The picture shows at the next WM_PAINT, once the handler that drew it has returned.
void TImage::PictureChanged() { InvalidateRect(Window(*this), nullptr, FALSE); }

void TImage::ShowDescription(const String&) {
    ShowAccessibility(Handle());
    NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Window(*this), OBJID_CLIENT, CHILDID_SELF);
}
