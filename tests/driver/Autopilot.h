#pragma once

namespace orvane {

class Session;

// A simple controller: through the panels, it gives every aircraft that waits its next clearance. It looks out for
// nobody, so aircraft do collide.
void giveClearances(Session& session);

} // namespace orvane
