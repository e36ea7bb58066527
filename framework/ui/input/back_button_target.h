#pragma once

namespace Orvane {

// Whatever answers the device's back key.
class IBackButtonTarget {
 public:
  virtual bool CanGoBack() = 0;
  virtual void GoBack() = 0;

 protected:
  ~IBackButtonTarget() = default;
};

}  // namespace Orvane
