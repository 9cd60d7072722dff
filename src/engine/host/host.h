#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/describe/enum.h"
#include "engine/describe/forward.h"
#include "engine/host/input.h"
#include "engine/time/date_time.h"

// All that differs between a window, a test and a phone.
namespace engine {

/// May be read from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    /// Steady, from any origin.
    virtual double Seconds() const = 0;
    virtual DateTime UtcNow() const = 0;
    /// Local time minus UTC.
    virtual TimeSpan UtcOffset() const = 0;
};

/// The play area, in pixels from its bottom left.
class Screen {
public:
    virtual ~Screen() = default;
    virtual Vec2 Size() const = 0;
    /// Pixels per inch; 0 when unknown.
    virtual float Density() const = 0;
    virtual Rect SafeArea() const { return {0, 0, Size().x, Size().y}; }
};

/// Draws the engine's state, once a frame.
class Display {
public:
    virtual ~Display() = default;
    virtual void Draw() = 0;
};

ENGINE_ENUM(HapticType, Success, Failure, LightImpact, HeavyImpact, SoftImpact);

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Play(HapticType type) = 0;
    /// Plays each amplitude (0 to 255) for its number of milliseconds, once.
    virtual void PlayPattern(std::span<const int> milliseconds, std::span<const int> amplitudes) = 0;
    virtual void Stop() = 0;
};

/// What the game can ask the system to show.
class Shell {
public:
    virtual ~Shell() = default;
    virtual void OpenWebPage(std::string_view url) = 0;
    /// The store's review prompt. False when the store could not be asked.
    virtual bool RequestReview() = 0;
};

ENGINE_ENUM(DevicePlatform, Android, IPhone);
ENGINE_ENUM(Reachability, none, carrier, wifi);

/// The facts of the device. On the desktop and in tests they are the asset "DeviceSettings".
struct DeviceSettings {
    static void Describe(Fields<DeviceSettings>& fields);

    DevicePlatform platform = DevicePlatform::Android;
    std::string installerPackage;
    int sdkLevel = 33;
    std::string advertisingId;
    bool limitAdTracking = false;
    bool notificationsEnabled = true;
    Reachability reachability = Reachability::wifi;
    std::string locale = "en_US";
    std::string manufacturer;
    std::string model;
};

class Device {
public:
    virtual ~Device() = default;
    virtual const DeviceSettings& Facts() = 0;
};

/// A device whose facts are the asset "DeviceSettings". A test changes them through Edit.
class ConfiguredDevice final : public Device {
public:
    const DeviceSettings& Facts() override { return Edit(); }
    DeviceSettings& Edit();

private:
    Asset<DeviceSettings> facts;
};

struct Host {
    Clock& clock;
    InputSource& input;
    Screen& screen;
    Haptics& haptics;
    Shell& shell;
    Device& device;
    Display* display = nullptr;  ///< Null when nothing is drawn.
};

/// The host of the current run.
const Host& RunHost();

}  // namespace engine
