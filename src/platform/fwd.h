#pragma once

// Enough for a header to hold a Ref to any of the engine's types.

class Agent;
class Animator;
class Behaviour;
class Body;
class BoxCollider;
class Camera;
class CapsuleCollider;
class CharacterShape;
class ClipPlayer;
class Collider;
class Component;
class Drawable;
class Emitter;
class FlatCollider;
class Light;
class Line;
class Model;
class Object;
class SoundSource;
class SphereCollider;
class Sprite;
class Text;
class Trail;
struct Contact;
struct Hit;
