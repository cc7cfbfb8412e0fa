go build -o cliente .
./cliente
