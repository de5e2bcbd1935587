/*
 * Delivers named messages by looking them up in each behaviour's table and running the bindings
 * that match. Sending up or down repeats deliver along the tree, and check_delivery logs an error
 * if a required receiver was not found.
 */
#include "platform/scene/messages.h"

#include "platform/log.h"
#include "platform/scene/behaviour.h"

namespace {

void check_delivery(bool delivered, Receiver receiver, const Message& message, const Object& start) {
    if (!delivered && receiver == Receiver::required)
        logs::error("Message \"{}\" sent to \"{}\" has no receiver", message.name, start.path());
}

}  // namespace

void MessageBinding::run(Behaviour& receiver, const Message& message) const {
    // Each constructor sets one of the three pointers, so one call is made. The binding decides
    // the argument: a handler that takes a number gets 0 from a message sent without one.
    if (plain_) (receiver.*plain_)();
    if (with_number_) (receiver.*with_number_)(message.number);
    if (with_text_) (receiver.*with_text_)(std::string(message.text));
}

const MessageTable& Behaviour::messages() const {
    static const MessageTable none;
    return none;
}

bool Object::deliver(const Message& message) {
    bool delivered = false;
    each_behaviour([&](Behaviour& behaviour) {
        for (const MessageBinding& binding : behaviour.messages()) {
            if (binding.name() != message.name) continue;
            // Noted before the call, so a handler that throws still counts as a receiver. The
            // guard in each_behaviour then skips the rest of that behaviour's table, and the next
            // behaviour still gets its turn.
            delivered = true;
            binding.run(behaviour, message);
        }
    });
    return delivered;
}

bool Object::deliver_down(const Message& message) {
    // Everything below an inactive object is inactive too, so the branch can end here.
    if (!active_in_tree_) return false;
    bool delivered = deliver(message);
    // Loops over a copy, since handlers may add or move children. The |= calls each child even
    // after one has answered.
    for (Object* below : std::vector(children_)) delivered |= below->deliver_down(message);
    return delivered;
}

void Object::send(const Message& message, Receiver receiver) {
    check_delivery(deliver(message), receiver, message, *this);
}

void Object::send_up(const Message& message, Receiver receiver) {
    bool delivered = false;
    // From an inactive object this still climbs, and reaches those ancestors that are active.
    for (Object* object = this; object; object = object->parent_) delivered |= object->deliver(message);
    check_delivery(delivered, receiver, message, *this);
}

void Object::send_down(const Message& message, Receiver receiver) {
    check_delivery(deliver_down(message), receiver, message, *this);
}
