#include "content/screens/basecamp/ItemScreens.h"

namespace content {

void AddItemScreens(KQ::Basecamp&, const Hangar&, engine::Object&) {}
void RegisterItemScreens() {}

}  // namespace content
