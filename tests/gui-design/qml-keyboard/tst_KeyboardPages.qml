import QtQuick
import QtTest
import VukoGeneral 1.0

// Every keyboard page against a presenter with a real checker: the keys reach the
// checker, a refused key blinks, an empty mandatory input shows "Enter", and the
// suggestion bar of a long-pressed letter hides after its interval.
Item {
    id: root

    width: 800
    height: 480

    TestCase {
        id: testCase

        name: "KeyboardPages"
        when: windowShown

        function createPage(file) {
            const component = Qt.createComponent("qrc:/settingscreens/keyboard/" + file)
            verify(component.status === Component.Ready, component.errorString())
            const page = createTemporaryObject(component, root, {"width": 800, "height": 480})
            verify(page !== null, file)
            return page
        }

        function part(page, name) {
            const found = findChild(page, name)
            verify(found !== null, name)
            return found
        }

        function tap(page, name) {
            const item = part(page, name)
            // Rows place their keys when they are next polished: a tap before that lands
            // on whichever key still lies at the row's start.
            if (item.parent)
                waitForItemPolished(item.parent, 5000)
            mouseClick(item)
        }

        function test_textPages_data() {
            return [
                {"tag": "text", "file": "AlphaKeyBoardScreen.qml", "page": 91, "shown": "abc"},
                {"tag": "password", "file": "PasswordAlphaKeyBoardScreen.qml", "page": 231, "shown": "***"},
                {"tag": "reset password", "file": "PasswordAlphaKeyBoardScreen.qml", "page": 460, "shown": "***"},
                {"tag": "host name", "file": "SpecialAlphaKeyBoardScreen.qml", "page": 245, "shown": "abc"},
                {"tag": "pairing code", "file": "SpecialAlphaKeyBoardScreen.qml", "page": 197, "shown": "abc"},
                {"tag": "time server", "file": "TimeServerNameAlphaKeyBoardScreen.qml", "page": 299, "shown": "abc"},
                {"tag": "language", "file": "LanguageKeyBoardScreen.qml", "page": 114, "shown": "abc"}
            ]
        }

        // The new password after a reset: a switch in the title row, the keys only while
        // it is on; every other password page has neither switch nor hidden keys.
        function test_resetPasswordSwitch() {
            KeyBoardData.set_isUsernameKeyboard(false)
            KeyBoardData.set_ContentTitleType(QMLTypeDefinition.QML_ContentTitleType_E_WithOneControl)
            KeyBoardData.set_alphaKeyBoardContentOnOff(false)
            const page = createPage("PasswordAlphaKeyBoardScreen.qml")
            verify(part(page, "passwordSwitch").visible)
            verify(!part(page, "letters").visible)
            KeyBoardData.set_alphaKeyBoardContentOnOff(true)
            verify(part(page, "letters").visible)
            KeyBoardData.set_ContentTitleType(QMLTypeDefinition.QML_ContentTitleType_E_Normal)
            KeyBoardData.set_alphaKeyBoardContentOnOff(false)
            verify(!part(page, "passwordSwitch").visible)
            verify(part(page, "letters").visible)
        }

        // The view button where the page's input type carries it, with the icon the page
        // gives for the password shown or hidden.
        function test_passwordViewButton() {
            KeyBoardData.set_isUsernameKeyboard(false)
            KeyBoardData.set_alphaKeyBoardInputType(QMLTypeDefinition.QML_InputBarType_E_Normal)
            const page = createPage("PasswordAlphaKeyBoardScreen.qml")
            verify(!part(page, "toggleKey").visible)
            KeyBoardData.set_alphaKeyBoardViewButtonIcon("qrc:///icons/view_OFF_input_control")
            KeyBoardData.set_alphaKeyBoardInputType(QMLTypeDefinition.QML_InputBarType_E_Control)
            verify(part(page, "toggleKey").visible)
            compare(String(part(page, "toggleIcon").source), "qrc:///icons/view_OFF_input_control")
            compare(part(page, "toggleIcon").status, Image.Ready)
            KeyBoardData.set_alphaKeyBoardInputType(QMLTypeDefinition.QML_InputBarType_E_Normal)
            KeyBoardData.set_alphaKeyBoardViewButtonIcon("")
        }

        // A refused user or group name shows the warning, not the switch, and keeps the keys.
        function test_nameWarningInsteadOfTheSwitch() {
            KeyBoardData.set_isUsernameKeyboard(true)
            KeyBoardData.set_alphaKeyBoardContentOnOff(true)
            KeyBoardData.set_ContentTitleType(QMLTypeDefinition.QML_ContentTitleType_E_WithOneControl)
            RegularScreenData.contentTitleControl1Type = QMLTypeDefinition.QML_ContentTitleControlType_E_ValueWarning
            const page = createPage("PasswordAlphaKeyBoardScreen.qml")
            verify(part(page, "nameWarning").visible)
            verify(!part(page, "passwordSwitch").visible)
            verify(part(page, "letters").visible)
            RegularScreenData.contentTitleControl1Type = 0
            KeyBoardData.set_ContentTitleType(QMLTypeDefinition.QML_ContentTitleType_E_Normal)
            verify(!part(page, "nameWarning").visible)
        }

        function test_textPages(data) {
            KeyBoardData.set_isUsernameKeyboard(false)
            KeyBoardData.set_isTimeServerKeyboard(true)
            KeyBoardData.set_SpecialKeyboardIsSymbol(false)
            const page = createPage(data.file)
            const input = part(page, "inputText")
            const bar = part(page, "inputBar")
            KeyboardTest.useText(data.page, 3)

            tap(page, "key_a")
            tap(page, "key_b")
            tap(page, "key_c")
            compare(KeyboardTest.value(), "abc")
            compare(input.text, data.shown)
            const blinks = bar.blinks
            tap(page, "key_d")
            compare(KeyboardTest.value(), "abc")
            compare(bar.blinks, blinks + 1)

            tap(page, "deleteKey")
            compare(KeyboardTest.value(), "ab")

            KeyBoardData.isAlphaKeyBoardMandatory(true)
            KeyBoardData.onInputBarKeyPressed(2)
            compare(KeyboardTest.value(), "")
            compare(input.text, "Enter")
            KeyBoardData.isAlphaKeyBoardMandatory(false)
            compare(input.text, "")

            // A long press shows the forms of the letter; choosing one types it, and left
            // alone the bar goes after its interval.
            KeyboardTest.useText(data.page, 8)
            // Long enough that a loaded machine cannot let the bar go before the tap.
            page.suggestionInterval = 60000
            KeyBoardData.onKeyBoardAlphaKeyLongPressed("e")
            verify(KeyBoardData.latinInputSuggestionBarVisible)
            verify(part(page, "suggestionBar").visible)
            verify(part(page, "suggestionTimer").running)
            tap(page, "suggestion_1")
            compare(KeyboardTest.value(), "\u00E9")
            verify(!KeyBoardData.latinInputSuggestionBarVisible)
            verify(!part(page, "suggestionTimer").running)
            // A short interval only now: under load the choice above could outlast it.
            page.suggestionInterval = 100
            KeyBoardData.onKeyBoardAlphaKeyLongPressed("a")
            verify(part(page, "suggestionBar").visible)
            tryVerify(() => !KeyBoardData.latinInputSuggestionBarVisible, 5000)
            verify(!part(page, "suggestionBar").visible)
        }

        // The language page's candidate bar: a button for each existing entry, wide above
        // two characters, "->" only while there is a next page, and a tap hands the text on.
        function test_candidateBar() {
            KeyBoardData.set_alphaKeyBoardSelectionDisplay(true)
            KeyBoardData.set_chineseSelection(["\u4E00", "\u4E8C\u4E09\u56DB"])
            KeyBoardData.set_ifNextSection(false)
            const page = createPage("LanguageKeyBoardScreen.qml")
            KeyboardTest.useText(114, 8)
            verify(part(page, "selection").visible)
            verify(part(page, "candidate_0").visible)
            verify(part(page, "candidate_1").visible)
            verify(!part(page, "candidate_2").visible)
            verify(!part(page, "candidate_8").visible)
            verify(part(page, "candidate_1").width > part(page, "candidate_0").width)
            verify(!part(page, "nextCandidates").visible)
            tap(page, "candidate_1")
            compare(KeyboardTest.selection(), "\u4E8C\u4E09\u56DB")
            KeyBoardData.set_ifNextSection(true)
            verify(part(page, "nextCandidates").visible)
            tap(page, "nextCandidates")
            compare(KeyboardTest.selection(), "->")
            KeyBoardData.set_chineseSelection([])
            verify(!part(page, "candidate_0").visible)
            KeyBoardData.set_ifNextSection(false)
            KeyBoardData.set_alphaKeyBoardSelectionDisplay(false)
            verify(!part(page, "selection").visible)
        }

        // The time-server names' layout: capitals after the set-up, no space, digits and
        // only "." and "-" behind "12@", and back to capitals.
        function test_timeServerLayout() {
            const page = createPage("TimeServerNameAlphaKeyBoardScreen.qml")
            KeyboardTest.useText(299, 32)
            KeyBoardData.alphaKeyboardSetup()
            verify(!part(page, "key_space").active)
            compare(part(page, "symbolKey").label, "12@")
            tap(page, "key_A")
            compare(KeyboardTest.value(), "A")
            tap(page, "symbolKey")
            compare(part(page, "symbolKey").label, "AbC")
            verify(!part(page, "shiftKey").active)
            compare(findChild(page, "key__"), null)
            compare(findChild(page, "key_@"), null)
            tap(page, "key_1")
            tap(page, "key_.")
            tap(page, "key_-")
            compare(KeyboardTest.value(), "A1.-")
            tap(page, "symbolKey")
            tap(page, "key_B")
            compare(KeyboardTest.value(), "A1.-B")
        }

        function test_numberPage() {
            const page = createPage("NumberKeyBoardScreen.qml")
            const input = part(page, "inputText")
            KeyBoardData.set_numberKeyBoardWithDot(true)
            KeyBoardData.set_numberKeyBoardWithPlusMinus(true)
            verify(part(page, "key_dot").visible)
            verify(part(page, "key_plusminus").visible)
            KeyboardTest.useNumber(61, "50", "200")

            tap(page, "key_1")
            tap(page, "key_5")
            tap(page, "key_0")
            compare(KeyboardTest.value(), "150")
            compare(input.text, "150")
            const blinks = page.inputBar.blinks
            tap(page, "key_1")
            compare(KeyboardTest.value(), "150")
            compare(page.inputBar.blinks, blinks + 1)
            compare(KeyBoardData.numberKeyBoardInputSubValue, "refused")

            KeyboardTest.useNumber(61, "50", "200")
            tap(page, "key_3")
            compare(KeyboardTest.value(), "")
            compare(page.inputBar.blinks, blinks + 2)
            KeyBoardData.isNumberKeyBoardMandatory(true)
            compare(input.text, "Enter")
            tap(page, "key_5")
            compare(input.text, "5")
            KeyBoardData.isNumberKeyBoardMandatory(false)

            KeyBoardData.set_numberKeyBoardWithDot(false)
            verify(!part(page, "key_dot").visible)
        }

        // The editors' title with a switch and a value warning; an invalid value draws the
        // field red, and a keyboard that is off greys its keys.
        // A value used already (a sample ID, a test-weight name): the warning beside the title.
        function test_textPageValueWarning() {
            const page = createPage("AlphaKeyBoardScreen.qml")
            verify(!part(page, "valueWarning").visible)
            KeyBoardData.set_AlphaKeyboardContentTitleType(QMLTypeDefinition.QML_ContentTitleType_E_WithOneControl)
            RegularScreenData.contentTitleControl1Type = QMLTypeDefinition.QML_ContentTitleControlType_E_ValueWarning
            verify(part(page, "valueWarning").visible)
            RegularScreenData.contentTitleControl1Type = 0
            verify(!part(page, "valueWarning").visible)
            KeyBoardData.set_AlphaKeyboardContentTitleType(QMLTypeDefinition.QML_ContentTitleType_E_Normal)
        }

        // A certificate's ID switched off: the field and the letters grey and take no
        // touch, the title's switch stays usable to switch it on again.
        function test_textPageSwitchedOff() {
            const page = createPage("AlphaKeyBoardScreen.qml")
            KeyBoardData.set_AlphaKeyboardContentTitleType(QMLTypeDefinition.QML_ContentTitleType_E_WithOneControl)
            RegularScreenData.contentTitleControl1Type = QMLTypeDefinition.QML_ContentTitleControlType_E_OnOff
            RegularScreenData.contentOnOff = false
            verify(part(page, "switchTitle").visible)
            verify(part(page, "key_a").opacity < 1)
            verify(part(page, "deleteKey").opacity < 1)
            verify(!part(page, "letters").enabled)
            verify(part(page, "titleSwitch").enabled)
            RegularScreenData.contentOnOff = true
            compare(part(page, "key_a").opacity, 1)
            compare(part(page, "deleteKey").opacity, 1)
            RegularScreenData.contentTitleControl1Type = 0
            KeyBoardData.set_AlphaKeyboardContentTitleType(QMLTypeDefinition.QML_ContentTitleType_E_Normal)
            // Without a switch the keys are the page's whatever the last switch said.
            RegularScreenData.contentOnOff = false
            compare(part(page, "key_a").opacity, 1)
        }

        function test_numberPageWarningAndInvalidValue() {
            const page = createPage("NumberKeyBoardScreen.qml")
            KeyBoardData.set_NumberKeyboardContentTitleType(7)
            RegularScreenData.contentTitleControl1Type = 1
            RegularScreenData.contentTitleControl2Type = 2
            verify(part(page, "titleWarning").visible)
            verify(part(page, "titleSwitch").visible)
            KeyBoardData.set_NumberKeyboardContentTitleType(6)
            verify(!part(page, "titleWarning").visible)
            verify(part(page, "titleSwitch").visible)

            KeyBoardData.set_numberKeyBoardInputValidationStatus(false)
            compare(page.inputBar.border.color, Qt.color("#E6223A"))
            KeyBoardData.set_numberKeyBoardInputValidationStatus(true)
            compare(page.inputBar.border.color, Qt.color("#B8C2D6"))

            KeyBoardData.set_numberKeyBoardIsActive(false)
            verify(part(page, "key_1").opacity < 1)
            verify(part(page, "deleteKey").opacity < 1)
            KeyBoardData.set_numberKeyBoardIsActive(true)
            compare(part(page, "key_1").opacity, 1)
            compare(part(page, "deleteKey").opacity, 1)
            KeyBoardData.set_NumberKeyboardContentTitleType(0)
            RegularScreenData.contentTitleControl1Type = 0
            RegularScreenData.contentTitleControl2Type = 1
        }

        function test_ipPage() {
            const page = createPage("IPKeyBoardScreen.qml")
            KeyboardTest.useIp(246)
            tap(page, "key_2")
            tap(page, "key_5")
            const blinks = page.blinks
            tap(page, "key_6")
            compare(KeyboardTest.value(), "25")
            compare(page.blinks, blinks + 1)
            tap(page, "key_5")
            compare(KeyboardTest.value(), "255")
            compare(KeyBoardData.ipKeyBoardInputfirstSectionIp, "255")
            tap(page, "tabRightKey")
            compare(KeyBoardData.sectionOFip, 1)
            tap(page, "key_1")
            compare(KeyBoardData.ipKeyBoardInputsecondSectionIp, "1")
            tap(page, "deleteKey")
            compare(KeyboardTest.value(), "")

            // The dot before the marked fourth field keeps clear of its frame.
            KeyBoardData.sectionOFip = 3
            wait(20)
            const field = part(page, "segment3")
            const before = part(page, "segment2")
            const gapAfter = field.mapToItem(page, 0, 0).x - (before.mapToItem(page, 0, 0).x + before.width)
            verify(gapAfter >= 16, "the dot and its space: " + gapAfter)
        }

        // A DNS server switched off: the keys that move between the fields grey and take no
        // touch with the digits, the fields grey; switched on they move again.
        function test_ipPageSwitchedOff() {
            const page = createPage("IPKeyBoardScreen.qml")
            KeyboardTest.useIp(246)
            KeyBoardData.set_numberKeyBoardIsNumberActive(false)
            try {
                for (const name of ["tabLeftKey", "tabRightKey", "key_1", "deleteKey", "segments"])
                    verify(part(page, name).opacity < 1, name)
                tap(page, "tabRightKey")
                compare(KeyBoardData.sectionOFip, 0)
            } finally {
                // The pages after this one find their keyboard on.
                KeyBoardData.set_numberKeyBoardIsNumberActive(true)
            }
            compare(part(page, "tabRightKey").opacity, 1)
            compare(part(page, "segments").opacity, 1)
            tap(page, "tabRightKey")
            compare(KeyBoardData.sectionOFip, 1)
        }
    }
}
