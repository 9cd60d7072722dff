#pragma once

/// Asks for the store's rate dialog once per install, from a remotely configured level on.
class NativeRateUsPopup {
public:
    static bool IsShown();
    static bool CanShow(int level);
    static void Show(int level);
};
