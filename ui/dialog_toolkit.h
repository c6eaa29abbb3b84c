#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/dialog.h"
#include "ui/dialog_backend.h"
#include "ui/template_library.h"

namespace quillon::ui {

// The dialog layer every dialog goes through: records built from templates, callbacks, typed
// values by selector, the modal run. Setting a value never raises a callback.
class DialogToolkit {
  public:
    DialogToolkit(const TemplateLibrary& templates, DialogBackend& backend)
        : templates_(templates), backend_(backend) {}

    bool InitDialog(int templateId, Dialog& dialog) const;
    // id = the template id attaches the dialog-level callback (init, destroy).
    bool SetCallback(Dialog& dialog, int id, Callback callback,
                     std::optional<CallbackKind> kind = std::nullopt) const;

    void SetInteger(Dialog& dialog, int control, int value, int selector = DEFAULT) const;
    void SetLogical(Dialog& dialog, int control, bool value, int selector = DEFAULT) const;
    // The text is taken up to length characters when a length is given. An edit keeps it as one
    // line (model/one_line_text.h).
    void SetText(Dialog& dialog, int control, std::string_view text, int selector = DEFAULT,
                 std::optional<std::size_t> length = std::nullopt) const;

    // A list's `count` items read from the source when asked, instead of texts set one by one
    // (which a list of a million nodes could not afford). The selection is cleared. Text
    // operations keep their meaning: a text set on an item is kept and read instead of the
    // source's, and ADD_ITEM adds a kept item after the last.
    void SetItemSource(Dialog& dialog, int control, int count, ItemList::Source source) const;
    // The source now produces other texts; every kept text is dropped.
    void RereadItems(Dialog& dialog, int control) const;
    // Adds an item to the control's context menu, which the key, when given, also picks while the
    // control has the focus.
    void AddMenuItem(Dialog& dialog, int control, std::string_view text, Callback callback,
                     MenuKey key = MenuKey::None) const;
    // The picture of a drawing control, held, not copied: a large drawing is shared with the
    // window that shows it. Like every setter it raises no callback.
    void SetDrawing(Dialog& dialog, int control, std::shared_ptr<const Drawing> drawing) const;
    // A small drawing painted over the control's drawing in its view; null takes it away. A new
    // drawing has none.
    void SetDrawingOverlay(Dialog& dialog, int control,
                           std::shared_ptr<const Drawing> overlay) const;
    // A place of the drawing brought to the middle of the control and ringed; none takes the ring
    // away and leaves the view as it is. A new drawing rings nothing.
    void SetDrawingMark(Dialog& dialog, int control, std::optional<Point> place) const;

    int GetInteger(const Dialog& dialog, int control, int selector = DEFAULT) const;
    bool GetLogical(const Dialog& dialog, int control, int selector = DEFAULT) const;
    // With a length the text is cut or blank-padded to it, as into a fixed field.
    std::string GetText(const Dialog& dialog, int control, int selector = DEFAULT,
                        std::optional<std::size_t> length = std::nullopt) const;

    int RunModal(Dialog& dialog) const;
    // DialogBackend::RunInBackground.
    void RunInBackground(std::function<DialogBackend::Handover()> work) const {
        backend_.RunInBackground(std::move(work));
    }
    void ExitDialog(Dialog& dialog, int code) const;
    void ReleaseDialog(Dialog& dialog) const;

  private:
    const TemplateLibrary& templates_;
    DialogBackend& backend_;
};

}  // namespace quillon::ui
