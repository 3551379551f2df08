#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <mutex>

class VideoFrame;

// The welcome picture the viewers of a session see before the presenter's screen: while armed,
// every captured frame becomes a white page with the picture in its middle. Once another
// participant is present a count-down runs, drawn as a row of dots along the top edge (one per
// remaining second, at most 100); when it ends the picture is dropped and the screen is shared.
//
// The GUI thread sets the picture and arms the screen; the capture threads cover frames and drop
// the picture at the end of the count-down. One lock guards all of it.
class WelcomeInfo {
public:
    // Whole seconds of a monotonic clock.
    using Clock = std::function<long long()>;

    WelcomeInfo();
    virtual ~WelcomeInfo();

    void setImage(const QString& path);
    void setTimeToShow(int seconds);
    // Arms the screen and forgets a running count-down; loads the picture when none is held.
    void initialize();
    void loadPicture();
    // Capture thread: covers the frame while armed; countDown starts the count-down.
    void coverScreen(VideoFrame* frame, bool countDown);
    void cover(VideoFrame* frame);
    void finish();
    void deletePicture();

    bool isArmed() const;
    bool hasPicture() const;
    // Seconds of the count-down still to run; 0 before it has started.
    int remainingSeconds() const;

    // Tests read time from a clock of their own.
    void setClock(Clock clock);
    static long long monotonicSeconds();

    // Pixels: frames carry 0x00RRGGBB, and the encoder reserves values of the top byte.
    static constexpr unsigned int kPageColour = 0x00FFFFFFu;
    static constexpr unsigned int kDotColour = 0x000168A9u;
    static constexpr int kMaxDots = 100;
    // A picture whose pixels would take more is refused before it is decoded.
    static constexpr long long kMaxPictureBytes = 64ll * 1024 * 1024;

private:
    void coverLocked(VideoFrame* frame, long long now);
    void finishLocked();

    mutable std::mutex lock;
    std::unique_ptr<VideoFrame> picture;
    long long deadline = 0;
    bool counting = false;
    int timeToShow = 10;
    QString picturePath;
    bool armed = false;
    Clock clock;
};
