// The error flag of an editor's OK and Cancel: an OK the record check refuses leaves the
// flag set, and Cancel then runs the check again on the values of that attempt and keeps
// the window open while it still fails.
#pragma once

#include <cstdint>

namespace rainmere::editors {

class RecordCheckFlag {
public:
    // Takes the record check's result (0 accepts); true when it accepts.
    bool Passed(std::int16_t ierr)
    {
        if (ierr > 0) {
            flag_ = ierr;
            return false;
        }
        return true;
    }
    // Whether Cancel may close the window; `check` is the record check.
    template <class Check>
    bool CancelAllowed(Check&& check)
    {
        if (flag_ == 0)
            return true;
        flag_ = check();
        return flag_ == 0;
    }
    void Clear() { flag_ = 0; }
    std::int16_t Value() const { return flag_; }

private:
    std::int16_t flag_ = 0;
};

}  // namespace rainmere::editors
