import QtQuick
import "../../../regularscreen"

// The weighing options (page 304): a plain list screen filled by its presenter.
RegularScreenSimple {
}
