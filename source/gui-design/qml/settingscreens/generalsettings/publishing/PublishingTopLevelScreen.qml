import QtQuick
import "../../../regularscreen"

// The publishing settings (page 254): a plain list screen filled by its presenter.
RegularScreenSimple {
}
