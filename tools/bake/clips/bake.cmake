ship(clips/*.json animators/*.json)
