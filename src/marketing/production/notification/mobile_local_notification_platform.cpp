/*
 * Sends local notifications, holds them back from the quiet hours, and carries them over from one
 * visit to the next. SendNotification makes an entry in PendingNotifications; when enabled and
 * outside Queue mode it is handed to the centre at once, while in Queue mode it waits for the loss
 * of focus. SaveNotifications then writes what should survive to a file, and OnForegrounding
 * empties the list and refills it from that file. Entries also leave the list on delivery, on
 * expiry in Update, and by cancelling. Sending and cancelling only log a warning before
 * Initialize.
 */
#include "marketing/production/notification/mobile_local_notification_platform.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "engine/engine.h"
#include "marketing/core/utilities/text.h"
#include "services/sdk/binding.h"

namespace Vornic::MarketingSDK::Production::Notification {
namespace {

using Core::OperatingMode;
using Core::SDKLog;
using Core::Notification::kNoNotification;
using Core::Utilities::DateText;
using Core::Utilities::TruthText;
using engine::DateTime;

// SendNotification falls back on these names when a request gives no icon, and Restore uses them
// for every stored entry.
constexpr const char* kDefaultSmallIcon = "icon_small";
constexpr const char* kDefaultLargeIcon = "icon_large";

// Returns a copy, since a literal passed as the fallback becomes a temporary string that ends with
// the calling statement.
std::string OrDefault(const std::string& text, const std::string& fallback) {
    return text.empty() ? fallback : text;
}

/// A time of no stated kind counts as local.
DateTime AsLocal(DateTime time) {
    // Only UTC times are shifted; others keep their ticks and are just marked local. In a zone two
    // hours ahead, 10:00 UTC becomes 12:00, while 10:00 of no stated kind stays 10:00.
    return time.kind == DateTime::Kind::Utc ? time.ToLocal() : DateTime{time.ticks, DateTime::Kind::Local};
}

// Empty while no id has been given, as for a new notification that is not yet scheduled.
std::string IdText(const AndroidGameNotification& notification) {
    return notification.id ? std::to_string(*notification.id) : "";
}

std::string TimingText(const AndroidGameNotification& notification) {
    return fmt::format("Delivery time: {}\nDelayed: {}", DateText(notification.fireTime),
                       TruthText(notification.Delayed));
}

Core::Notification::NotificationInfo InfoOf(const PendingNotification& pending) {
    const AndroidGameNotification& sent = pending.notification;
    return {.Reschedule = pending.Reschedule,
            .Id = sent.id,
            .Title = sent.title,
            .Body = sent.body,
            .Data = sent.data,
            .Group = sent.channelId,
            .BadgeNumber = sent.badgeNumber,
            .ShouldAutoCancel = sent.autoCancel,
            .DeliveryTime = sent.fireTime,
            .Scheduled = sent.Scheduled,
            .SmallIcon = sent.smallIcon,
            .LargeIcon = sent.largeIcon};
}

// What the pending list is searched and sorted by.
constexpr auto kIdOf = [](const auto& entry) { return entry->notification.id; };
constexpr auto kTimeOf = [](const auto& entry) { return entry->notification.fireTime; };
constexpr auto kPriorityOf = [](const auto& entry) { return entry->notification.Priority; };
constexpr auto kIsDelayed = [](const auto& entry) { return entry->notification.Delayed; };
constexpr auto kHasBadge = [](const auto& entry) { return entry->notification.badgeNumber.has_value(); };

}  // namespace

// Members are initialized in the order the header declares them, so `center` must stay declared
// before `Platform`, which is built from it.
MobileLocalNotificationPlatform::MobileLocalNotificationPlatform(engine::Component& monoHandler,
                                                                 Core::Settings& sdkSettings, bool isEnabled)
    : LocalNotificationPlatformBase(monoHandler, sdkSettings, isEnabled, "Mobile"),
      center(services::Get<services::NotificationCenter>()),
      Platform(std::make_unique<AndroidNotificationsPlatform>(center, settings.defaultNotificationChannelId)),
      Serializer(std::make_unique<DefaultSerializer>(engine::Application::DataFolder() / DefaultFilename)) {}

bool MobileLocalNotificationPlatform::HasMode(OperatingMode flag) const {
    // True when the mode shares a bit with the flag. A mode of 5 (binary 101) has flag 4 but not
    // flag 2.
    return (static_cast<int>(settings.notificationMode) & static_cast<int>(flag)) != 0;
}

// The header's default for the tag is the name of the calling method, so the warning tells which
// call came too early.
bool MobileLocalNotificationPlatform::RequireStart(std::string_view tag) const {
    if (!IsInitialized()) SDKLog::Warning("Must call Initialize() first.", tag);
    return IsInitialized();
}

// Starting, leaving and returning.

void MobileLocalNotificationPlatform::Initialize(bool) {
    SDKLog::Info("Mobile, local notification starting SDK initialize.");
    // The default channel is registered before anything can be scheduled in it, since stored
    // notifications may be rescheduled further down.
    SubscribeNotificationChannels({{settings.defaultNotificationChannelId, settings.defaultNotificationChannelName,
                                    settings.defaultNotificationChannelDescription}});
    Platform->NotificationReceived.Subscribe(this, &MobileLocalNotificationPlatform::OnNotificationReceived);
    // Must come before OnForegrounding, whose dismissing and cancelling go through RequireStart.
    InitializeFinished();
    OnForegrounding();
    // A notification still waiting in the queue is unknown to the centre, so this routine has to
    // notice when its time passes.
    if (HasMode(OperatingMode::Queue)) MonoHandler.StartRoutine(Update());
    SDKLog::Info("Mobile, local notification initialized.");
}

void MobileLocalNotificationPlatform::Teardown() {
    Platform->NotificationReceived.Unsubscribe(this);
    Platform->Dispose();
    // Makes OnNotificationReceived ignore anything that might still arrive.
    inForeground = false;
}

void MobileLocalNotificationPlatform::FocusChanged(bool hasFocus) {
    if (!IsInitialized()) return;
    // Stores the new state and compares the old one, so a repeated report changes nothing. The
    // flag starts as true and Initialize has already done the foreground work, so a first report
    // of gained focus counts as a repeat.
    if (std::exchange(inForeground, hasFocus) == hasFocus) {
        SDKLog::Warning(fmt::format("The focus change to {} was already handled.", TruthText(hasFocus)));
    } else if (hasFocus) {
        OnForegrounding();
    } else {
        Platform->OnBackground();
        SaveNotifications();
    }
}

void MobileLocalNotificationPlatform::OnIsEnabledChanged(bool isEnabled) {
    // Set first, because saving, queueing and restoring below all read it.
    IsEnabled = isEnabled;
    if (!isEnabled) {
        Platform->CancelAllScheduledNotifications();
        Platform->DismissAllDisplayedNotifications();
        SDKLog::Info("Canceled scheduled and dismissed displayed notifications because notification is disabled.");
    } else if (IsInitialized()) {  // Before that, saving would wipe the stored list unread.
        SaveNotifications();
        OnForegrounding();
    }
    SDKLog::Info(fmt::format("Changed notification IsEnabled to \"{}\".", TruthText(isEnabled)));
}

void MobileLocalNotificationPlatform::OnForegrounding() {
    SDKLog::Info(fmt::format("OnForegrounding PendingNotification Count: {}", PendingNotifications.size()));
    // The list is rebuilt from the file alone, so whatever SaveNotifications left out is gone
    // after this. Clearing first also keeps restored entries from appearing twice.
    PendingNotifications.clear();
    DismissAllNotifications();
    Platform->OnForeground();
    const std::vector<AndroidGameNotification> stored = Serializer->Deserialize();

    if (HasMode(OperatingMode::ClearOnForegrounding)) {
        Platform->CancelAllScheduledNotifications();
        SDKLog::Info("Canceled all scheduled notifications.");
        // In this mode the stored entries are dropped too, and the list stays empty.
        if (!HasMode(OperatingMode::RescheduleAfterClearing)) return;
    }
    for (const AndroidGameNotification& notification : stored) {
        // Those that fell due while the player was away are not brought back.
        if (notification.fireTime > DateTime::Now()) Restore(notification);
    }
}

// Takes its own copy, because the icons are filled in here. What happens next depends on the mode:
// without clearing, the centre still holds the schedule and the entry is only listed again.
void MobileLocalNotificationPlatform::Restore(AndroidGameNotification stored) {
    // The file does not keep the icons.
    stored.smallIcon = kDefaultSmallIcon;
    stored.largeIcon = kDefaultLargeIcon;
    if (!HasMode(OperatingMode::ClearOnForegrounding)) {
        PendingNotifications.push_back(std::make_shared<PendingNotification>(stored));
    } else if (stored.Delayed && settings.notificationPeriodTime.IsInsideAddMaxHours()) {
        SDKLog::Info(
            fmt::format("Canceled notification with \"{}\" id.\nBecause the delivery time: {} between "
                        "NotificationEndTime and NotificationAddTime.",
                        IdText(stored), DateText(stored.fireTime)));
    } else if (IsEnabled) {
        // The file does not keep this mark, but in this mode only entries that had it were saved.
        // It is set again so that the next save keeps them too.
        CheckAndSchedule(stored)->Reschedule = true;
        SDKLog::Info(fmt::format("Rescheduled notification with \"{}\" id.\n{}", IdText(stored), TimingText(stored)));
    } else {
        // While notifications are disabled nothing may be scheduled, so the entry is only listed,
        // marked to be rescheduled.
        PendingNotifications.push_back(std::make_shared<PendingNotification>(stored, true));
        SDKLog::Info(fmt::format("Added notification with \"{}\" id to PendingNotifications.\n{}", IdText(stored),
                                 TimingText(stored)));
    }
}

void MobileLocalNotificationPlatform::SaveNotifications() {
    // The queue must be handed over before the filter below, which looks at the Scheduled flag
    // that this sets.
    if (HasMode(OperatingMode::Queue)) ScheduleQueue();

    std::vector<AndroidGameNotification> kept;
    for (const Entry& entry : PendingNotifications) {
        // Without clearing, entries stay scheduled across a return and all qualify. With clearing,
        // only those to be rescheduled do, and without RescheduleAfterClearing none.
        const bool survivesReturn = !HasMode(OperatingMode::ClearOnForegrounding) ||
                                    (HasMode(OperatingMode::RescheduleAfterClearing) && entry->Reschedule);
        // While disabled nothing gets scheduled, so the Scheduled flag is not asked for then;
        // otherwise waiting entries would be lost.
        if (survivesReturn && (entry->notification.Scheduled || !IsEnabled)) kept.push_back(entry->notification);
    }
    // Written even when nothing is kept, so that older entries in the file do not return.
    if (Serializer->Serialize(kept)) SDKLog::Info(fmt::format("{} notification(s) saved to disk.", kept.size()));
}

void MobileLocalNotificationPlatform::ScheduleQueue() {
    // Drops unscheduled entries that are past or nearly due. For a player leaving at 12:00:00, one
    // due at 12:00:01 goes and one due at 12:00:02 stays, since the comparison is strict.
    std::erase_if(PendingNotifications, [soon = DateTime::Now() + MinimumNotificationTime](const Entry& entry) {
        return !entry->notification.Scheduled && entry->notification.fireTime < soon;
    });
    // A check may cancel any entry, so this walks a copy.
    for (const Entry& entry : std::vector(PendingNotifications.rbegin(), PendingNotifications.rend())) {
        // Shared pointers compare by address, so this asks whether that very entry is still
        // listed. One that an earlier check pushed out must not be moved or cancelled again.
        if (std::ranges::count(PendingNotifications, entry) > 0) CheckRestriction(entry->notification);
    }

    // Numbering comes after the checks, because they change delivery times and remove entries.
    const std::vector<Entry> numbered = NumberBadges();
    for (auto entry = PendingNotifications.rbegin(); entry != PendingNotifications.rend(); ++entry) {
        if (IsEnabled && !(*entry)->notification.Scheduled) Schedule((*entry)->notification);
    }
    // The centre has its numbers by now. Left in place, they would look like the game's own on the
    // next pass and stop the numbering, and they would be saved to the file.
    for (const Entry& entry : numbered) entry->notification.badgeNumber.reset();
}

/// Numbers the waiting notifications in the order of delivery, unless the game numbers them itself. Gives those it did.
std::vector<MobileLocalNotificationPlatform::Entry> MobileLocalNotificationPlatform::NumberBadges() {
    std::vector<Entry> numbered;
    // A single badge number set by the game turns automatic numbering off for the whole list.
    if (!settings.autoBadging || std::ranges::any_of(PendingNotifications, kHasBadge)) return numbered;
    // Reorders the list itself, keeping entries of equal time in their former order. Three waiting
    // for 18:00, 9:00 and 12:00 get badges 3, 1 and 2.
    std::ranges::stable_sort(PendingNotifications, {}, kTimeOf);
    for (const Entry& entry : PendingNotifications) {
        if (entry->notification.Scheduled) continue;
        numbered.push_back(entry);
        entry->notification.badgeNumber = static_cast<int>(numbered.size());
    }
    return numbered;
}

// Sending.

int MobileLocalNotificationPlatform::SendNotification(const Core::Notification::NotificationRequest& request,
                                                      DateTime deliveryTime) {
    if (!RequireStart()) return kNoNotification;
    AndroidGameNotification notification = Platform->CreateNotification();
    notification.channelId = OrDefault(request.channelId, notification.channelId);
    notification.title = request.title;
    notification.body = request.body;
    notification.data = request.data;
    notification.smallIcon = OrDefault(request.smallIcon, kDefaultSmallIcon);
    notification.largeIcon = OrDefault(request.largeIcon, kDefaultLargeIcon);
    notification.badgeNumber = request.badgeNumber;
    notification.fireTime = AsLocal(deliveryTime);
    notification.Priority = request.priority;
    SDKLog::Info(fmt::format("Created notification with \"{}\" id. Delivery time: {}", IdText(notification),
                             DateText(notification.fireTime)));
    const Entry entry = CheckAndSchedule(std::move(notification));
    // The entry is shared with the pending list, so setting the mark after the entry was added
    // still reaches the list.
    entry->Reschedule = request.reschedule;
    // A new notification refused in the quiet hours was never given an id, so the caller gets
    // kNoNotification.
    return entry->notification.id.value_or(kNoNotification);
}

MobileLocalNotificationPlatform::Entry MobileLocalNotificationPlatform::CheckAndSchedule(
    AndroidGameNotification notification) {
    if (IsEnabled && !HasMode(OperatingMode::Queue)) {
        if (CheckRestriction(notification)) Schedule(notification);
    } else if (!notification.id) {
        // Nothing gives an id until the centre takes the notification, yet the caller needs one
        // now to cancel it while it waits.
        notification.id = NewId();
    }
    // Added last, so the entry holds the final id and time, and MakeRoomInQueue does not weigh the
    // new notification against itself.
    PendingNotifications.push_back(std::make_shared<PendingNotification>(notification));
    SDKLog::Info(fmt::format(
        "Added notification with {} id to PendingNotifications. PendingNotifications count: {}. Delivery time: {}",
        IdText(notification), PendingNotifications.size(), DateText(notification.fireTime)));
    return PendingNotifications.back();
}

int MobileLocalNotificationPlatform::NewId() const {
    // A hash of the time, stepped on past the ids that were made in the same instant.
    for (std::size_t hash = std::hash<std::string>()(std::to_string(DateTime::Now().ticks));; ++hash) {
        // The mask clears the sign bit, giving an id from 0 to the largest int. If it gives 100
        // while 100 and 101 are pending, the loop steps on to 102.
        const int id = static_cast<int>(hash & std::numeric_limits<int>::max());
        if (std::ranges::count(PendingNotifications, std::optional(id), kIdOf) == 0) return id;
    }
}

// Works on the caller's object, which receives the id and the Scheduled flag.
void MobileLocalNotificationPlatform::Schedule(AndroidGameNotification& notification) {
    Platform->ScheduleNotification(notification);
    SDKLog::Info(
        fmt::format("Scheduled notification with \"{}\" id.\n{}", IdText(notification), TimingText(notification)));
}

/// Moves a notification out of the quiet hours. False when it was cancelled instead.
bool MobileLocalNotificationPlatform::CheckRestriction(AndroidGameNotification& notification) {
    const Core::Notification::NotificationPeriodTime& quietHours = settings.notificationPeriodTime;
    const std::optional<engine::TimeSpan> remaining = quietHours.IsInsideRestrictTime(notification.fireTime);
    // No value means that the time lies outside the quiet hours, and it is left as it is.
    if (!remaining) return true;

    // A negative priority marks a notification that is worthless when late, so it is dropped and
    // not moved.
    const bool deferrable = notification.Priority >= 0;
    if (!deferrable || !MakeRoomInQueue(notification)) {
        Cancel(notification);
        SDKLog::Info(
            fmt::format("Skipped notification with \"{}\" id because {}", IdText(notification),
                        deferrable ? "max queue count has been reached." : "this notification is not deferrable."));
        return false;
    }
    // The random minutes spread out what would otherwise all arrive as the quiet hours end. Due at
    // 02:00 with six hours remaining and 15 random minutes, it moves to 08:15.
    notification.fireTime = notification.fireTime + *remaining + quietHours.GetAddRandomMinutes();
    notification.Delayed = true;
    return true;
}

/// False when the delayed ones are as many as may be, and this one outranks nothing that is pending.
bool MobileLocalNotificationPlatform::MakeRoomInQueue(const AndroidGameNotification& notification) {
    if (std::ranges::count_if(PendingNotifications, kIsDelayed) < settings.notificationPeriodTime.maxQueueCount) {
        return true;
    }
    const auto lowest = std::ranges::min_element(PendingNotifications, {}, kPriorityOf);
    // Equal priority does not displace. With the queue full and a lowest priority of 1, a
    // notification of priority 2 takes that place, but one of priority 1 is refused. An empty list
    // has nothing to displace.
    if (lowest == PendingNotifications.end() || kPriorityOf(*lowest) >= notification.Priority) return false;

    // Holds the entry, since Cancel takes it off the list while the log below still reads it.
    const Entry outranked = *lowest;
    Cancel(outranked->notification);
    SDKLog::Info(
        fmt::format("Removed notification with \"{}\" id from PendingNotifications because higher priority "
                    "notification with \"{}\" id is sent.",
                    IdText(outranked->notification), IdText(notification)));
    return true;
}

// Delivery and cancelling.

engine::Routine MobileLocalNotificationPlatform::Update() {
    // The wait is the loop's step, so the first pass runs at once and each later one a frame
    // apart.
    for (;; co_await engine::NextFrame()) {
        std::vector<Entry> expired;
        std::copy_if(PendingNotifications.rbegin(), PendingNotifications.rend(), std::back_inserter(expired),
                     // The check takes this lambda's parameter for the routine's.
                     [](const Entry& entry) {  // NOLINT(cppcoreguidelines-avoid-reference-coroutine-parameters)
                         return kTimeOf(entry) < DateTime::Now();
                     });
        for (const Entry& entry : expired) {
            // A handler called for an earlier entry may have cancelled this one, and then no
            // expiry is reported for it.
            if (std::erase(PendingNotifications, entry) == 0) continue;
            SDKLog::Info(
                fmt::format("Removed notification with {} id from PendingNotifications.", IdText(entry->notification)));
            // Inside listeners get the whole entry, and then the game gets the public summary of
            // it.
            LocalNotificationExpired.Raise(*entry);
            OnLocalNotificationExpired.Raise(InfoOf(*entry));
        }
    }
}

void MobileLocalNotificationPlatform::OnNotificationReceived(const AndroidGameNotification& received) {
    // What arrives in the background is left in the list, which OnForegrounding rebuilds on
    // return.
    if (!inForeground) return;
    const auto found = std::ranges::find(PendingNotifications, received.id, kIdOf);
    if (found != PendingNotifications.end()) {
        // Keeps the entry alive past the erase, which comes first so that handlers see a list
        // without it.
        const Entry delivered = *found;
        PendingNotifications.erase(found);
        LocalNotificationDelivered.Raise(*delivered);
        OnLocalNotificationDelivered.Raise(InfoOf(*delivered));
    }
    SDKLog::Info(fmt::format("Received mobile notification with \"{}\" id.", IdText(received)));
}

void MobileLocalNotificationPlatform::Cancel(const AndroidGameNotification& notification) {
    // Without an id the centre never received it, so there is nothing to call off.
    if (notification.id) CancelNotification(*notification.id);
}

void MobileLocalNotificationPlatform::CancelNotification(int id) {
    if (!RequireStart()) return;
    // Asked even when the id is not in the list, since the centre may hold a schedule that the
    // list does not.
    Platform->CancelNotification(id);
    const auto found = std::ranges::find(PendingNotifications, std::optional(id), kIdOf);
    if (found != PendingNotifications.end()) PendingNotifications.erase(found);
    SDKLog::Info(fmt::format("Canceled notification with \"{}\" id.", id));
}

void MobileLocalNotificationPlatform::CancelAllNotifications() {
    if (!RequireStart()) return;
    Platform->CancelAllScheduledNotifications();
    // Entries still waiting in the queue go too; notifications already on display stay.
    PendingNotifications.clear();
    SDKLog::Info("Canceled all notifications.");
}

void MobileLocalNotificationPlatform::DismissNotification(int id) {
    if (!RequireStart()) return;
    // Affects only what is on display; a pending entry with this id stays scheduled.
    Platform->DismissNotification(id);
    SDKLog::Info(fmt::format("Dismissed notification with \"{}\" id.", id));
}

void MobileLocalNotificationPlatform::DismissAllNotifications() {
    if (!RequireStart()) return;
    Platform->DismissAllDisplayedNotifications();
    SDKLog::Info("Dismissed all notifications.");
}

// The system's side.

void MobileLocalNotificationPlatform::RequestPermission(PermissionCallback answered) {
    SDKLog::Info("Notification permission requesting...");
    // The answer is fixed as granted, in line with GetPermissionStatus, and is given before this
    // method returns.
    const Core::Notification::AuthorizationRequest request{.IsFinished = true, .Granted = true};
    SDKLog::Info(fmt::format(
        "Notification permission request completed.\n IsFinished: {}\nGranted: {}\nError: {}\nDeviceToken: ",
        TruthText(request.IsFinished), TruthText(request.Granted), request.Error));
    answered(request);
}

void MobileLocalNotificationPlatform::SubscribeNotificationChannels(
    const std::vector<Core::Notification::GameNotificationChannel>& channels) {
    // No start is required here, because Initialize itself registers the default channel before it
    // has finished.
    for (const auto& channel : channels) {
        center.RegisterChannel(
            {.id = channel.Id,
             .name = channel.Name,
             .description = channel.Description,
             .importance = static_cast<int>(channel.Style),
             .lockScreenVisibility = static_cast<int>(channel.Privacy),
             .showsBadge = channel.ShowsBadge,
             .showsLights = channel.ShowLights,
             .vibrates = channel.Vibrates,
             .bypassesDoNotDisturb = channel.HighPriority,
             .vibrationPattern = {channel.VibrationPattern.begin(), channel.VibrationPattern.end()}});
        SDKLog::Info(fmt::format("Subscribed notification channel with \"{}\" id.", channel.Id));
    }
}

void MobileLocalNotificationPlatform::UnsubscribeNotificationChannels(const std::vector<std::string>& channelIds) {
    for (const std::string& id : channelIds) {
        center.DeleteChannel(id);
        SDKLog::Info(fmt::format("Unsubscribed notification channel with \"{}\" id.", id));
    }
}

void MobileLocalNotificationPlatform::OpenNotificationSettings() {
    if (RequireStart()) Platform->OpenNotificationSettings();
}

std::optional<std::string> MobileLocalNotificationPlatform::GetOpenedNotificationData() const {
    const auto opening = Platform->GetLastNotification();
    // No value means that no notification opened the application; an empty string means that one
    // did but carried no data.
    return opening ? std::optional(opening->data) : std::nullopt;
}

}  // namespace Vornic::MarketingSDK::Production::Notification
