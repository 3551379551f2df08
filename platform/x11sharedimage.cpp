#include "platform/x11sharedimage.h"
#include "platform/x11display.h"

#include <X11/Xutil.h>

#include <sys/ipc.h>
#include <sys/shm.h>

namespace platform::x11 {

const char* SharedImage::make(Display* display, Visual* visual, int depth, int w, int h,
                              bool readOnly) {
    release(display);
    image = XShmCreateImage(display, visual, unsigned(depth), ZPixmap, nullptr, &info, unsigned(w),
                            unsigned(h));
    if (!image)
        return "XShmCreateImage failed";
    const char* failure = nullptr;
    info.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(h), IPC_CREAT | 0600);
    if (info.shmid < 0) {
        failure = "shmget failed";
    } else {
        info.shmaddr = static_cast<char*>(shmat(info.shmid, nullptr, 0));
        // Marked for removal at once: the segment goes away with its last attachment, even if the
        // process dies.
        shmctl(info.shmid, IPC_RMID, nullptr);
        if (info.shmaddr == reinterpret_cast<char*>(-1)) {
            failure = "shmat failed";
        } else {
            image->data = info.shmaddr;
            info.readOnly = readOnly ? True : False;
            clearError(display);
            if (!XShmAttach(display, &info) || syncAndTakeError(display))
                failure = "XShmAttach failed";
            else
                attached = true;
        }
    }
    if (failure)
        release(display);
    return failure;
}

void SharedImage::release(Display* display) {
    if (attached) {
        // Requests are handled in order: once the server has taken the detach, it has handled
        // every earlier request on the segment.
        XShmDetach(display, &info);
        XSync(display, False);
        attached = false;
    }
    if (image) {
        // The data belongs to the segment, not to Xlib's allocator.
        image->data = nullptr;
        XDestroyImage(image);
        image = nullptr;
    }
    if (info.shmaddr && info.shmaddr != reinterpret_cast<char*>(-1))
        shmdt(info.shmaddr);
    info = XShmSegmentInfo{};
}

}  // namespace platform::x11
