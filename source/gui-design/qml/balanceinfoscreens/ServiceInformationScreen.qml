import QtQuick

// The service information overlay of the main window, opened from a system-error
// message: the page below keeps its presenter, so tabs switch here alone, and Back and
// OK hide the overlay.
BalanceInformationContent {
    onTabSelected: tab => RegularScreenData.tabIndex = tab
    onBack: ScreenManager.hideServiceInfoScreen()
}
