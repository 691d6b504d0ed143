// A program whose first form cannot be made: it shows the start-up error box and ends with 1.
#include "vcl/Application.h"
#include "vcl/Program.h"

namespace {
class TFailingForm : public TForm {
 public:
  explicit TFailingForm(TComponent* owner) : TForm(owner, TFormSettings{}) {
    throw EResNotFound(Format(Messages::ResourceNotFound, "TFailingForm"));
  }
};

TFailingForm* FailingForm = nullptr;

void StartupFailure() {
  Application->Initialize();
  Application->CreateForm<TFailingForm>(FailingForm);
  Application->Run();
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunProgram(StartupFailure); }
