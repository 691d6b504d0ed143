// Objects, ownership and the event types that form descriptions bind to handlers.
#pragma once
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

class TObject {
 public:
  virtual ~TObject() = default;
};

// A component is owned by its owner, which destroys it (last created first).
class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::vector<TComponent*>& Components() const { return components_; }

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
};

struct TPoint {
  int X = 0;
  int Y = 0;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Shift state flags, as a bit set.
using TShiftState = unsigned;
enum : TShiftState { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TContextPopupEvent = std::function<void(TObject* Sender, TPoint MousePos, bool& Handled)>;

// Binds a member function of an object to an event, type-checked by the event's signature.
template <class Object, class... Args>
std::function<void(Args...)> Bind(Object* object, void (Object::*handler)(Args...)) {
  if (!handler) return nullptr;
  return [object, handler](Args... args) { (object->*handler)(std::forward<Args>(args)...); };
}
