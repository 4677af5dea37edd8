#pragma once

#include <QPointer>
#include <utility>

namespace ui {

/// Owns a window that is loaded when it is shown and may unload itself at any time.
template <class FormType>
class FormSlot {
public:
    FormSlot() = default;
    ~FormSlot() { delete form_; }
    FormSlot(const FormSlot&) = delete;
    FormSlot& operator=(const FormSlot&) = delete;

    bool isLoaded() const { return form_ && !form_->isUnloaded(); }

    /// Brings an open window to the front; otherwise creates a fresh one from the arguments.
    template <class... Arguments>
    FormType& show(Arguments&&... arguments) {
        if (!isLoaded()) {
            delete form_;
            form_ = new FormType{std::forward<Arguments>(arguments)...};
        }
        form_->present();
        return *form_;
    }

    void unload() {
        if (form_) form_->unload();
    }

private:
    QPointer<FormType> form_;
};

}  // namespace ui
